#include "resources/version.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <type_traits>

namespace {

// The section's bytes are produced at compile time by running the same writer twice: once
// to count them, once to fill an array of exactly that size.
struct Counter {
    std::size_t size = 0;
    constexpr void put(char) { ++size; }
};

template <std::size_t N>
struct Bytes {
    std::array<char, N> data{};
    std::size_t size = 0;
    constexpr void put(char c) { data[size++] = c; }
};

template <class Out>
constexpr void putText(Out &out, std::string_view text)
{
    for (const char c : text)
        out.put(c);
}

template <class Out>
constexpr void putNumber(Out &out, unsigned value)
{
    char digits[5] = {};
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    while (count)
        out.put(digits[--count]);
}

template <class Out>
constexpr void putVersion(Out &out, const VersionNumber &version)
{
    for (std::size_t i = 0; i < version.size(); ++i) {
        if (i)
            out.put('.');
        putNumber(out, version[i]);
    }
}

template <class Out, class Value>
constexpr void putEntry(Out &out, std::string_view key, const Value &value)
{
    putText(out, key);
    out.put('=');
    if constexpr (std::is_same_v<Value, VersionNumber>)
        putVersion(out, value);
    else if constexpr (std::is_same_v<Value, std::string_view>)
        putText(out, value);
    else
        putNumber(out, value);
    out.put('\0');
}

template <class Out>
constexpr void writeRecord(Out &out, const VersionRecord &r)
{
    putEntry(out, "Language", r.language);
    putEntry(out, "CodePage", unsigned(r.codePage));
    putEntry(out, "FixedFileVersion", r.fileVersion);
    putEntry(out, "FixedProductVersion", r.productVersion);
    putEntry(out, "CompanyName", r.companyName);
    putEntry(out, "FileDescription", r.fileDescription);
    putEntry(out, "FileVersion", r.fileVersionText);
    putEntry(out, "InternalName", r.internalName);
    putEntry(out, "LegalCopyright", r.legalCopyright);
    putEntry(out, "LegalTrademarks", r.legalTrademarks);
    putEntry(out, "OriginalFilename", r.originalFilename);
    putEntry(out, "ProductName", r.productName);
    putEntry(out, "ProductVersion", r.productVersionText);
    putEntry(out, "Author", r.author);
    putEntry(out, "AuthorEmail", r.authorEmail);
    putEntry(out, "AuthorWebSite", r.authorWebSite);
}

constexpr std::size_t recordSize()
{
    Counter counter;
    writeRecord(counter, versionRecord);
    return counter.size;
}

constexpr std::array<char, recordSize()> encodeRecord()
{
    Bytes<recordSize()> bytes;
    writeRecord(bytes, versionRecord);
    return bytes.data;
}

constexpr bool isPlainAscii(const std::array<char, recordSize()> &bytes)
{
    for (const char c : bytes)
        if (c != '\0' && (c < ' ' || c > '~'))
            return false;
    return true;
}

// Nothing reads it at run time; it is there for readelf and file managers. The linker
// takes it into the program with applyVersionRecord(), which lives in the same object.
[[gnu::used, gnu::section("quorvel_version")]] constexpr std::array<char, recordSize()> versionSection = encodeRecord();
static_assert(isPlainAscii(versionSection), "the record's strings must read the same in its code page and in UTF-8");

} // namespace

QString fromRecord(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void applyVersionRecord()
{
    const VersionNumber &v = versionRecord.productVersion;
    QCoreApplication::setOrganizationName(fromRecord(versionRecord.companyName));
    QCoreApplication::setApplicationName(fromRecord(versionRecord.internalName));
    // The fixed product version, which is also what Qt reports for a Windows build.
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
}
