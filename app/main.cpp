// Quorvel PRO: compose a message, and have it pop up on this desktop later.

#include "forms/main/main.h"
#include "platform/lifetime/application.h"
#include "platform/base/language.h"
#include "platform/windows/pictures.h"
#include "resources/version.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    try {
        // Chosen before Qt starts, so that a failing start is told in the user's language.
        platform::language::load(platform::language::chosen());
        const auto gui = platform::Application::initialise(argc, argv);
        platform::Application application;
        applyVersionRecord();
        application.setTitle(u"Quorvel 3.0 PRO"_s);
        application.setIcon(QIcon(platform::picture(u"quorvel"_s, QSize(32, 32))));
        application.createForm<TfrmMain>();
        return application.run();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quorvel: %s\n", error.what());
        return 1;
    }
}
