#include "platform/base/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace platform::language {
namespace {

const QString translationsFolder = u":/translations"_s;
const QString prefix = u"quorvel_"_s;

// Read by Qt's application object as a translation is installed: the direction its texts
// are written in, and so the direction its windows are laid out in.
//: "LTR" for a language written from left to right, "RTL" for one written from right to left.
[[maybe_unused]] constexpr const char *layoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

struct Loaded {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt; // Qt's own texts: the edit fields' context menus
    bool installed = false;
    std::optional<QFont> desktopFont; // the application's font before the language's fallbacks
};

Loaded &current()
{
    static Loaded loaded;
    return loaded;
}

// The C locale and its aliases: no language at all, which gettext takes as the program's own.
bool isCLocale(const QByteArray &locale)
{
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != '.' && locale[end] != '@')
        ++end;
    const QByteArray name = locale.first(end);
    return name.isEmpty() || name == "C" || name == "POSIX";
}

// A translation for a territory (pt_BR) serves that territory only; one for a language
// (de) every territory of it; either one the script it is written in (zh_CN: simplified
// Han, also in Singapore).
bool serves(const QString &translation, const QLocale &wanted)
{
    const QLocale offered(translation);
    if (offered.language() != wanted.language() || offered.script() != wanted.script())
        return false;
    const bool forTerritory = translation.contains(u'_') && offered.script() != QLocale::SimplifiedHanScript;
    return !forTerritory || offered.territory() == wanted.territory();
}

// fontconfig's choice of a sans-serif family for a language's text, where one of the
// system's fonts covers it.
QString sansFamilyFor(const QByteArray &fcLanguage)
{
    const auto *language = reinterpret_cast<const FcChar8 *>(fcLanguage.constData());
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, language);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString family;
    FcChar8 *name = nullptr;
    FcLangSet *covered = nullptr;
    if (match && FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch
        && FcLangSetHasLang(covered, language) != FcLangDifferentLang
        && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char *>(name));
    if (match)
        FcPatternDestroy(match);
    return family;
}

} // namespace

QStringList shipped()
{
    QStringList languages;
    for (const QString &file : QDir(translationsFolder).entryList({prefix + u"*.qm"_s}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

QString chosen()
{
    QByteArray messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    return choose(QLocale::system().uiLanguages(), messages);
}

QString choose(const QStringList &uiLanguages, const QByteArray &messagesLocale)
{
    if (isCLocale(messagesLocale))
        return {};
    const QStringList offered = shipped();
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return {};
        for (const QString &translation : offered)
            if (serves(translation, wanted))
                return translation;
    }
    return {};
}

void load(const QString &language)
{
    Loaded &loaded = current();
    if (loaded.installed && QCoreApplication::instance()) {
        for (const auto *translator : {loaded.program.get(), loaded.qt.get()})
            if (translator)
                QCoreApplication::removeTranslator(const_cast<QTranslator *>(translator));
        if (loaded.desktopFont)
            QGuiApplication::setFont(*loaded.desktopFont);
    }
    loaded = {};
    if (language.isEmpty())
        return;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(prefix + language, translationsFolder))
        return;
    loaded.language = language;
    loaded.program = std::move(program);
    // Qt's translations are a package of the system's; without them Qt's few texts stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        loaded.qt = std::move(qt);
    if (QCoreApplication::instance())
        install();
}

void install()
{
    Loaded &loaded = current();
    if (loaded.installed || !loaded.program)
        return;
    if (loaded.qt)
        QCoreApplication::installTranslator(loaded.qt.get());
    QCoreApplication::installTranslator(loaded.program.get());
    loaded.installed = true;
    // The message dialogs' font (the desktop's) gives the language's characters in its forms.
    if (const QStringList fallbacks = fontFallbacks(); !fallbacks.isEmpty() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font = QGuiApplication::font();
        loaded.desktopFont = font;
        // The family the desktop's font resolves to (its name may be an alias, "Sans Serif"),
        // then the language's.
        QStringList families{QFontInfo(font).family()};
        for (const QString &family : fallbacks)
            if (!families.contains(family))
                families << family;
        font.setFamilies(families);
        QGuiApplication::setFont(font);
    }
}

QString loaded()
{
    return current().language;
}

QString translate(const char *context, const char *text)
{
    const Loaded &loaded = current();
    const QString translated = loaded.program ? loaded.program->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QStringList fontFallbacks()
{
    const QLocale language(current().language);
    switch (language.script()) {
    case QLocale::JapaneseScript:
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
    case QLocale::KoreanScript: {
        // fontconfig names languages as "ja", and Chinese by its territory: "zh-cn", "zh-tw".
        const QString name = language.name().toLower().replace(u'_', u'-');
        const QString code = language.language() == QLocale::Chinese ? name : name.section(u'-', 0, 0);
        const QString family = sansFamilyFor(code.toLatin1());
        return family.isEmpty() ? QStringList() : QStringList{family};
    }
    default:
        return {};
    }
}

} // namespace platform::language
