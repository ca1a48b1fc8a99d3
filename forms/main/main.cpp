#include "forms/main/main.h"

#include "forms/about/about.h"
#include "platform/lifetime/application.h"
#include "ui_main.h"

#include <QPointer>
#include <QScopeGuard>

#include <optional>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

constexpr TDialogButtons allButtons = {dbYes, dbNo, dbOK, dbCancel, dbAbort, dbRetry, dbIgnore, dbAll, dbHelp};

} // namespace

TfrmMain::TfrmMain(QWidget *owner)
    : Form(owner)
    , ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    // The label beside the slider has room for every number of minutes it may show.
    QStringList minutes;
    for (int position = ui->TrackBar1->minimum(); position <= ui->TrackBar1->maximum(); ++position)
        minutes << minutesCaption(position);
    ui->lblminutes->setProperty("captions", minutes);
    loadDefinition();
    // The nine button boxes in the order of the definition.
    m_buttonBoxes = {{
        {ui->chkYes, dbYes, &TfrmMain::chkYesClick},
        {ui->chkNo, dbNo, &TfrmMain::chkNoClick},
        {ui->chkOK, dbOK, &TfrmMain::chkOKClick},
        {ui->chkCancel, dbCancel, &TfrmMain::chkCancelClick},
        {ui->chkHelp, dbHelp, &TfrmMain::chkHelpClick},
        {ui->chkAll, dbAll, &TfrmMain::chkAllClick},
        {ui->chkRetry, dbRetry, &TfrmMain::chkRetryClick},
        {ui->chkAbort, dbAbort, &TfrmMain::chkAbortClick},
        {ui->chkIgnore, dbIgnore, &TfrmMain::chkIgnoreClick},
    }};

    // Check boxes report every change of their state, radio buttons the moment they become
    // checked, and the slider every movement the user makes, whether or not the position
    // changed; none of them reports a value set from code alone.
    const auto onChecked = [this](QRadioButton *radio, void (TfrmMain::*method)()) {
        connect(radio, &QRadioButton::toggled, this, [this, method](bool checked) {
            if (checked)
                handler(method)();
        });
    };
    connect(this, &Form::OnShow, this, handler(&TfrmMain::FormShow));
    connect(ui->btnOK, &QPushButton::clicked, this, handler(&TfrmMain::btnOKClick));
    connect(ui->btnCancel, &QPushButton::clicked, this, handler(&TfrmMain::btnCancelClick));
    connect(ui->btnPreview, &QPushButton::clicked, this, handler(&TfrmMain::btnPreviewClick));
    connect(ui->btnAbout, &QPushButton::clicked, this, handler(&TfrmMain::btnAboutClick));
    connect(ui->brnHelp, &QPushButton::clicked, this, handler(&TfrmMain::brnHelpClick));
    connect(ui->chkMessage, &QCheckBox::toggled, this, handler(&TfrmMain::chkMessageClick));
    onChecked(ui->rbtnDisplayButtons, &TfrmMain::rbtnDisplayButtonsClick);
    onChecked(ui->rbtnNoButtons, &TfrmMain::rbtnDisplayButtonsClick);
    onChecked(ui->rbtnShowAll, &TfrmMain::rbtnShowAllClick);
    for (const ButtonBox &buttonBox : m_buttonBoxes)
        connect(buttonBox.box, &QCheckBox::toggled, this, handler(buttonBox.click));
    onChecked(ui->rbtnMinutes, &TfrmMain::rbtnTimeClick);
    onChecked(ui->rbtnTime, &TfrmMain::rbtnTimeClick);
    connect(ui->TrackBar1, &QSlider::actionTriggered, this, handler(&TfrmMain::TrackBar1Change));
    connect(ui->TrackBar1, &QSlider::sliderReleased, this, handler(&TfrmMain::TrackBar1Change));
    paintEnabled(ui->txtTime, false);
}

TfrmMain::~TfrmMain() = default;

// First show: the picker starts at the present moment, and the taskbar button goes.
void TfrmMain::FormShow()
{
    const QTime time = clock::currentDateTime().time();
    const QDate date = clock::currentDateTime().date();
    // Set in one go: the picker, which shows only the time of day, keeps its value within
    // the day it holds, and would clamp a time set before the date. It holds a reading of
    // the wall clock rather than a moment (its zone is UTC, which has no gaps), so that it
    // takes any time of day, also one that the clock skips when daylight saving time begins.
    ui->txtTime->setDateTime(QDateTime(date, time, Qt::UTC));
    Application::instance()->hideApplicationWindow();
}

void TfrmMain::ReadOptions()
{
    MessageText = ui->chkMessage->isChecked() ? ui->Memo1->toPlainText().replace(u'\n', u"\r\n"_s) : QString();

    if (ui->rbtnError->isChecked())
        MessageKind = mkError;
    else if (ui->rbtnWarning->isChecked())
        MessageKind = mkWarning;
    else if (ui->rbtnInformational->isChecked())
        MessageKind = mkInformation;
    else
        MessageKind = mkConfirmation;

    Delayed = !(ui->rbtnMinutes->isChecked() && ui->TrackBar1->value() == 0);

    MessageButtons = {};
    if (ui->rbtnNoButtons->isChecked())
        return;
    if (ui->rbtnShowAll->isChecked()) {
        MessageButtons = allButtons;
        return;
    }
    if (ui->rbtnDisplayButtons->isChecked()) {
        for (const ButtonBox &buttonBox : m_buttonBoxes)
            if (buttonBox.box->isChecked())
                MessageButtons += buttonBox.button;
    }
}

clock::Deadline TfrmMain::DelayTargetTime()
{
    if (ui->rbtnTime->isChecked()) {
        const QDateTime reading = ui->txtTime->dateTime();
        return clock::Deadline::atWallClock(reading.date(), reading.time());
    }
    // Counted on the elapsed-time clock: minutes from now, whatever happens to the wall
    // clock, midnight and daylight saving time included.
    return clock::Deadline::afterMSecs(qint64(ui->TrackBar1->value()) * 60'000);
}

// OK: the window goes away, the message waits until it falls due, shows, and the
// program ends once it is dismissed.
void TfrmMain::btnOKClick()
{
    ReadOptions();
    hide();
    const clock::Deadline due = DelayTargetTime();
    // Built a second before it is due, so that it comes up the moment it is.
    const clock::Deadline build = due.earlier(1000);
    std::optional<DeliveredMessage> message;
    while (Delayed && !due.passed()) {
        if (!message && build.passed())
            message.emplace(MessageText, MessageKind, MessageButtons, 0);
        Application::instance()->processMessagesUntil(message ? due : build);
    }
    if (!message)
        message.emplace(MessageText, MessageKind, MessageButtons, 0);
    message->showModal();
    Application::instance()->terminate();
}

void TfrmMain::btnCancelClick()
{
    Application::instance()->terminate();
}

void TfrmMain::btnPreviewClick()
{
    ReadOptions();
    MessageDlg(MessageText, MessageKind, MessageButtons, 0);
}

void TfrmMain::btnAboutClick()
{
    frmAbout = new TfrmAbout(this);
    // Released however the modal run ends, an error included.
    const auto release = qScopeGuard([about = QPointer<TfrmAbout>(frmAbout)] {
        if (about)
            about->release();
    });
    frmAbout->showModal();
    frmAbout->hide();
}

void TfrmMain::brnHelpClick()
{
    const QStringList lines = {
        tr("1) Type in message text you want to appear"),
        tr("2) Select the icon to be displayed"),
        tr("3) Select which buttons will be displayed"),
        //: <Preview> names the Preview button, as its caption reads without the accelerator.
        tr("4) Click on <Preview> to view message you built"),
    };
    // Each line ends with LF CR, the last one too.
    QString usage;
    for (const QString &line : lines)
        usage += line + u"\n\r"_s;
    MessageDlg(usage, mkInformation, {dbOK}, 0);
}

void TfrmMain::chkMessageClick()
{
    if (ui->chkMessage->isChecked())
        EnableMessageText();
    else
        DisableMessageText();
}

void TfrmMain::rbtnDisplayButtonsClick()
{
    if (ui->rbtnDisplayButtons->isChecked())
        EnableButtonChecks();
    else
        DisableButtonChecks();
}

void TfrmMain::rbtnShowAllClick()
{
    for (const ButtonBox &buttonBox : m_buttonBoxes)
        buttonBox.box->setChecked(true);
    EnableButtonChecks();
}

void TfrmMain::chkYesClick() { leaveShowAll(ui->chkYes); }
void TfrmMain::chkNoClick() { leaveShowAll(ui->chkNo); }
void TfrmMain::chkOKClick() { leaveShowAll(ui->chkOK); }
void TfrmMain::chkCancelClick() { leaveShowAll(ui->chkCancel); }
void TfrmMain::chkHelpClick() { leaveShowAll(ui->chkHelp); }
void TfrmMain::chkAllClick() { leaveShowAll(ui->chkAll); }
void TfrmMain::chkRetryClick() { leaveShowAll(ui->chkRetry); }
void TfrmMain::chkAbortClick() { leaveShowAll(ui->chkAbort); }
void TfrmMain::chkIgnoreClick() { leaveShowAll(ui->chkIgnore); }

// Unticking any box while every button is shown turns the selection into "all but this".
void TfrmMain::leaveShowAll(QCheckBox *box)
{
    if (!box->isChecked() && ui->rbtnShowAll->isChecked())
        ui->rbtnDisplayButtons->setChecked(true);
}

void TfrmMain::rbtnTimeClick()
{
    if (ui->rbtnTime->isChecked())
        EnableTimePicker();
    else
        EnableMinuteSlider();
}

void TfrmMain::TrackBar1Change()
{
    // Runs before the slider publishes its new value, so the position is read directly.
    const int position = ui->TrackBar1->sliderPosition();
    const QString minutes = minutesCaption(position);
    ui->TrackBar1->setToolTip(position == 0 ? tr("Display message right away") : minutes);
    ui->lblminutes->setText(minutes);
}

QString TfrmMain::minutesCaption(int position)
{
    if (position == 1)
        return tr("1 minute");
    //: The slider's position, 0 or 2 to 60 (1 has a text of its own).
    return tr("%n minutes", nullptr, position);
}

void TfrmMain::EnableButtonChecks() { setButtonChecksEnabled(true); }
void TfrmMain::DisableButtonChecks() { setButtonChecksEnabled(false); }

void TfrmMain::setButtonChecksEnabled(bool enabled)
{
    for (const ButtonBox &buttonBox : m_buttonBoxes)
        buttonBox.box->setEnabled(enabled);
}

void TfrmMain::EnableMessageText() { paintEnabled(ui->Memo1, true); }
void TfrmMain::DisableMessageText() { paintEnabled(ui->Memo1, false); }

void TfrmMain::EnableTimePicker()
{
    paintEnabled(ui->txtTime, true);
    ui->TrackBar1->setEnabled(false);
}

void TfrmMain::EnableMinuteSlider()
{
    paintEnabled(ui->txtTime, false);
    ui->TrackBar1->setEnabled(true);
}

// An edit control in use has the desktop's window colour; one out of use has its menu
// colour, so that it reads as part of the window's background.
void TfrmMain::paintEnabled(QWidget *control, bool enabled)
{
    control->setEnabled(enabled);
    setColor(control, enabled ? clWindow : clMenu);
}
