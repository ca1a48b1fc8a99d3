#pragma once
// The language of the program's texts: English as written in the code and the window
// definitions, or one of the translations built into the program (":/translations").

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform::language {

// The translations the program carries, by locale name ("de", "pt_BR", "zh_CN"...).
QStringList shipped();

// The translation the user's settings ask for, as a desktop reads them: the first language
// of LANGUAGE (a list) that is English or shipped, else that of the locale for messages
// (LC_ALL, LC_MESSAGES, LANG). Empty for English, which the C and POSIX locales also mean
// whatever LANGUAGE says, as gettext has it.
QString chosen();
// The same choice from the languages a user prefers (QLocale::uiLanguages) and the locale
// for messages.
QString choose(const QStringList &uiLanguages, const QByteArray &messagesLocale);

// Loads the program's translation for a shipped language (empty: English) with Qt's own
// for its standard texts, and installs them once Qt's application object exists (at once,
// if it does): the application's layout direction then follows the translation. May be
// called again with another language.
void load(const QString &language);
// Installs what load() loaded into Qt's application object, which has just been created.
void install();
// The loaded language, empty for English.
QString loaded();

// A text marked with QT_TRANSLATE_NOOP in the loaded language, also before Qt's application
// object exists (the start-up errors).
QString translate(const char *context, const char *text);

// The font families that give the loaded language's characters where the definitions' font
// lacks them, in the forms the language writes them (Japanese and Chinese share characters
// and draw them differently). Empty for a language the definitions' font writes.
QStringList fontFallbacks();

} // namespace platform::language
