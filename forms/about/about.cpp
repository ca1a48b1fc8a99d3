#include "forms/about/about.h"

#include "platform/message/dialogs.h"
#include "platform/form/mouseevents.h"
#include "platform/windows/screen.h"
#include "platform/lifetime/shell.h"
#include "resources/version.h"
#include "ui_about.h"

#include <QUrl>

using namespace platform;
using namespace Qt::StringLiterals;

TfrmAbout *frmAbout = nullptr;

namespace {

const QString siteWebPage = u"https://quelmar.example/"_s;
const QString siteEmail = u"info@quelmar.example"_s;

// The compiler and Qt this program file was built with, e.g. "GCC 12.2.0" and "Qt 6.4.2".
#if defined(__clang__)
#define QUORVEL_COMPILER                                                                                     \
    "Clang " QT_STRINGIFY(__clang_major__) "." QT_STRINGIFY(__clang_minor__) "." QT_STRINGIFY(__clang_patchlevel__)
#elif defined(__GNUC__)
#define QUORVEL_COMPILER "GCC " QT_STRINGIFY(__GNUC__) "." QT_STRINGIFY(__GNUC_MINOR__) "." QT_STRINGIFY(__GNUC_PATCHLEVEL__)
#else
#define QUORVEL_COMPILER "a C++ compiler"
#endif
constexpr char compiler[] = QUORVEL_COMPILER;
constexpr char qtVersion[] = "Qt " QT_VERSION_STR;

} // namespace

TfrmAbout::TfrmAbout(QWidget *owner)
    : Form(owner)
    , ui(std::make_unique<Ui::TfrmAbout>())
{
    ui->setupUi(this);
    // The rights line is the one the program file's version record carries, and the
    // addresses shown are the ones the links open.
    ui->Label2->setText(fromRecord(versionRecord.legalCopyright));
    ui->Edit1->setText(siteWebPage);
    ui->Edit1->setCursorPosition(0);
    ui->Label8->setText(siteEmail);
    loadDefinition();

    // The address reads like a label on the window's background, yet can be copied.
    setColor(ui->Edit1, clMenu);
    // The rule runs along the top of its box, not through its middle.
    ui->Bevel1->setFrameRect(QRect(0, 0, ui->Bevel1->width(), 2 * ui->Bevel1->lineWidth()));

    const auto on = [this](void (TfrmAbout::*method)()) { return MouseEvents::Handler(handler(method)); };
    // Label1, Bevel1 and Image1 have no move handler, and are attached so that a move over
    // them ends there.
    auto *mouse = new MouseEvents(this);
    mouse->attach(this, {.move = on(&TfrmAbout::FormMouseMove)});
    mouse->attach(ui->Image1, {.doubleClick = on(&TfrmAbout::Image1DblClick)});
    mouse->attach(ui->Label1, {});
    mouse->attach(ui->Label9, {.move = on(&TfrmAbout::FormMouseMove)});
    mouse->attach(ui->Label4, {.move = on(&TfrmAbout::Label3MouseMove), .click = on(&TfrmAbout::Label4Click)});
    mouse->attach(ui->Label3, {.move = on(&TfrmAbout::Label3MouseMove), .click = on(&TfrmAbout::Label3Click)});
    mouse->attach(ui->Label2, {.move = on(&TfrmAbout::FormMouseMove)});
    mouse->attach(ui->Bevel1, {});
    mouse->attach(ui->Label6, {.move = on(&TfrmAbout::FormMouseMove)});
    mouse->attach(ui->Label5, {.move = on(&TfrmAbout::Label3MouseMove), .click = on(&TfrmAbout::Label5Click)});
    mouse->attach(ui->Edit1, {.move = on(&TfrmAbout::FormMouseMove)});
    mouse->attach(ui->Label7, {.move = on(&TfrmAbout::FormMouseMove)});
    mouse->attach(ui->Label8, {.move = on(&TfrmAbout::Label3MouseMove), .click = on(&TfrmAbout::Label8Click)});
    mouse->attach(ui->btnOK, {.move = on(&TfrmAbout::FormMouseMove)});
}

TfrmAbout::~TfrmAbout()
{
    if (frmAbout == this)
        frmAbout = nullptr;
}

QString TfrmAbout::creditsText()
{
    //: %1 and %2 are the compiler and Qt, with their versions.
    const QString tools = tr("%1 and %2").arg(QLatin1String(compiler), QLatin1String(qtVersion));
    const QStringList paragraphs = {
        //: %1 is the author's name, %2 the tools the program was built with.
        tr("This program was created by %1 using %2").arg(fromRecord(versionRecord.author), tools),
        tr("Click on my name behind this message to send me email. Click on my Company name to goto my Web Site."),
        tr("Thank you for supporting Freeware Authors."),
    };
    return paragraphs.join(u"\n\r\n\r"_s);
}

void TfrmAbout::FormMouseMove()
{
    screen::setCursor(screen::crDefault);
}

void TfrmAbout::Label3MouseMove()
{
    screen::setCursor(screen::crHandPoint);
}

void TfrmAbout::Label3Click()
{
    shell::open(QUrl(u"mailto:"_s + fromRecord(versionRecord.authorEmail)));
}

void TfrmAbout::Label4Click()
{
    shell::open(QUrl(fromRecord(versionRecord.authorWebSite)));
}

void TfrmAbout::Label5Click()
{
    shell::open(QUrl(siteWebPage));
}

void TfrmAbout::Label8Click()
{
    shell::open(QUrl(u"mailto:"_s + siteEmail));
}

void TfrmAbout::Image1DblClick()
{
    MessageDlg(creditsText(), mkInformation, {dbOK}, 0);
}
