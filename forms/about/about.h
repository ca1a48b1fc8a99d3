#pragma once
// The About window: the tool, its version and maker, four links and a credits notice.

#include "platform/form/form.h"

#include <memory>

namespace Ui {
class TfrmAbout;
}

class TfrmAbout : public platform::Form {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *owner = nullptr);
    ~TfrmAbout() override;

    // The notice a double click on the program's picture shows: who made the program and
    // with which tools, in paragraphs separated by LF CR LF CR.
    static QString creditsText();

private:
    void FormMouseMove();
    void Label3MouseMove();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label8Click();
    void Image1DblClick();

    std::unique_ptr<Ui::TfrmAbout> ui;
};

// The About window while it is open.
extern TfrmAbout *frmAbout;
