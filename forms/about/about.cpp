#include "forms/about/about.h"

#include "platform/dialogs.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "resources/version.h"
#include "ui_about.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QUrl>

#include <functional>
#include <utility>

using namespace platform;
using namespace Qt::StringLiterals;

TfrmAbout *frmAbout = nullptr;

namespace {

const QString siteWebPage = u"https://quelmar.example/"_s;
const QString siteEmail = u"info@quelmar.example"_s;

// The compiler and Qt this program file was built with, e.g. "GCC 12.2.0 and Qt 6.4.2".
#define QUORVEL_STRINGIFY(x) #x
#define QUORVEL_NUMBER(x) QUORVEL_STRINGIFY(x)
#if defined(__clang__)
#define QUORVEL_COMPILER                                                                                     \
    "Clang " QUORVEL_NUMBER(__clang_major__) "." QUORVEL_NUMBER(__clang_minor__) "."                         \
        QUORVEL_NUMBER(__clang_patchlevel__)
#elif defined(__GNUC__)
#define QUORVEL_COMPILER                                                                                     \
    "GCC " QUORVEL_NUMBER(__GNUC__) "." QUORVEL_NUMBER(__GNUC_MINOR__) "." QUORVEL_NUMBER(__GNUC_PATCHLEVEL__)
#else
#error "The credits notice needs the compiler's name and version"
#endif
constexpr char buildTools[] = QUORVEL_COMPILER " and Qt " QT_VERSION_STR;

QString fromRecord(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The mouse events a window definition has and Qt has no signals for: a move over a
// control, a click completed over it and a double click on it.
class MouseEvents : public QObject {
public:
    using Handler = std::function<void()>;
    struct Handlers {
        Handler move = {};
        Handler click = {};
        Handler doubleClick = {};
    };

    using QObject::QObject;

    void attach(QWidget *control, Handlers handlers)
    {
        // A move without a button pressed reaches only a control that tracks the mouse.
        control->setMouseTracking(bool(handlers.move));
        // A control's mouse events end at the control. Passed on to the window, a move would
        // run the window's own handler: it would undo the hand a link has just shown, and
        // reset the cursor over a control that has no move handler and so leaves it alone.
        control->setAttribute(Qt::WA_NoMousePropagation);
        control->installEventFilter(this);
        m_handlers.insert(control, std::move(handlers));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto found = m_handlers.constFind(watched);
        if (found == m_handlers.cend())
            return false;
        switch (event->type()) {
        case QEvent::MouseMove:
            run(found->move);
            return false; // the edit still selects by it, the button still tracks it
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_pressed = watched;
            return false;
        case QEvent::MouseButtonDblClick:
            // The second press of a double click is no click of its own.
            m_pressed = nullptr;
            if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton || !found->doubleClick)
                return false;
            run(found->doubleClick);
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            // A click is a press and a release on the same control, the pointer still over it.
            const bool clicked = std::exchange(m_pressed, nullptr) == watched
                && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
            if (!clicked || !found->click)
                return false;
            run(found->click);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // A copy runs: a handler may open a modal window, and with it a nested event loop.
    static void run(Handler handler)
    {
        if (handler)
            handler();
    }

    QHash<QObject *, Handlers> m_handlers;
    QObject *m_pressed = nullptr;
};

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
    QPalette palette = ui->Edit1->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    ui->Edit1->setPalette(palette);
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
    const QStringList paragraphs = {
        u"This program was created by "_s + fromRecord(versionRecord.author) + u" using "_s + QLatin1String(buildTools),
        u"Click on my name behind this message to send me email. Click on my Company name to goto my Web Site."_s,
        u"Thank you for supporting Freeware Authors."_s,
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
