#pragma once
// The program's version record: what the program file is, which version, and who made it.
// The file carries it as data in the section "quorvel_version", one NUL-terminated
// "key=value" string per entry, so that it can be read without running the program:
//     readelf -p quorvel_version quorvel
// The program gives Qt its organisation name, name and version from the same record.

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

// Major, minor, release, build.
using VersionNumber = std::array<std::uint16_t, 4>;

struct VersionRecord {
    // The language and Windows code page of the strings. Being plain ASCII (checked where
    // the record is stored), they read the same in that code page and in UTF-8.
    std::string_view language;
    std::uint16_t codePage;
    // The versions to compare by; the strings further down are only shown.
    VersionNumber fileVersion;
    VersionNumber productVersion;

    std::string_view companyName;
    std::string_view fileDescription;
    std::string_view fileVersionText;
    std::string_view internalName;
    std::string_view legalCopyright;
    std::string_view legalTrademarks;
    std::string_view originalFilename;
    std::string_view productName;
    std::string_view productVersionText;
    // Where the author can be reached.
    std::string_view author;
    std::string_view authorEmail;
    std::string_view authorWebSite;
};

inline constexpr VersionRecord versionRecord = {
    .language = "US English",
    .codePage = 1252,
    // The build passes the project's version (CMakeLists.txt) in QUORVEL_VERSION and its
    // parts; the build number is 0.
    .fileVersion = {QUORVEL_VERSION_MAJOR, QUORVEL_VERSION_MINOR, QUORVEL_VERSION_PATCH, 0},
    .productVersion = {QUORVEL_VERSION_MAJOR, QUORVEL_VERSION_MINOR, QUORVEL_VERSION_PATCH, 0},
    .companyName = "Tarnwick Software Company",
    .fileDescription = "Created for Quelmar Web Site",
    .fileVersionText = QUORVEL_VERSION ".0",
    .internalName = "quorvel",
    .legalCopyright = "Copyright 2026 Vantrel",
    .legalTrademarks = "None.",
    .originalFilename = "quorvel",
    .productName = "Ostrelle",
    // Shown as the product's version; it differs from the fixed one above on purpose.
    .productVersionText = "1.0.0.0",
    .author = "Vantrel",
    .authorEmail = "vantrel@example.com",
    .authorWebSite = "https://tarnwick.example.com/",
};

// Gives the record's organisation name, application name and version to Qt (settings
// paths, the window class); call it once the Qt application object exists.
void applyVersionRecord();
// One of the record's strings as Qt text.
QString fromRecord(std::string_view text);
