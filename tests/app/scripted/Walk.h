#pragma once

// The walk of the program's commands: steps read from the environment
// variable KL_WALK, one a line, fields separated by '|':
//
//   clic|W|c[|answer]   clicks the command c of the window W (the main
//                       menu is "Main") once W is on top; tells every box
//                       and window that comes up, answers the boxes (with
//                       the button of that text when given, else their
//                       default), closes the windows (a print dialog
//                       prints to the PDF file named by KL_PDF_FILE when
//                       given, telling the file the dialog proposed), and
//                       goes on once W is on top again alone.
//                       A command not enabled is told as such and not
//                       clicked.
//   entra|W|c|X[|answer] clicks c of W and goes on in the window X, left
//                       open, once it is on top with the program at rest
//                       (told "in X").
//   scegli|W|list|n     chooses the n-th line of the list of W, as a user
//                       does (the list's activated signal follows); of a
//                       tab control, its n-th tab, as a click on it (the
//                       boxes its change shows answered with their default,
//                       "back" once the window is alone on top again); of a
//                       grid, its n-th row (told "tab n \"caption\"",
//                       "row n").
//   scrivi|W|box|text   types the text into the box of W, as a user does.
//   leggi|W|grid        tells the rows of the grid of W: "N rows", then
//                       "row i: " and its cells separated by " | ", and
//                       any heading its column cuts ("layout of W: ...");
//                       of a text box, its text: "text \"...\"".
//   lascia|W            closes W and goes on once it is gone.
//   accedi|W|X          types an address and a password into the services'
//                       login window W once it is on top, confirms it, and
//                       goes on in the window X once it is on top at
//                       rest, as entra does.
//   intanto|W|c         after a clic or entra step: while that step's
//                       command waits for a reply of the services (a
//                       transfer object of W still executing, W on top
//                       with no window over it), clicks the command c of W,
//                       as an impatient user does, and tells it ("walk
//                       X.d: meanwhile clicking W.c"); the boxes that come
//                       are answered as the step's own. Several follow one
//                       another, each at a wait of its own (the one before
//                       it answered). One never clicked is told at the
//                       step's end ("... never waited for").
//
// Each step is told as "walk W.c: ..." lines: "clicking", "disabled",
// "missing", "window X \"caption\"", "box \"title\": text" and "back"; a
// window that comes up with texts drawn over each other, a control out of
// its frame, a grid's amounts beyond its width or a button with neither
// caption nor picture says so: "layout of X:
// ..." (LayoutFaults.h).
// A step starts, a window is looked at and closed, and a step ends "back"
// or "in X", only with the program at rest (Rest.h): a command still running under the
// walk's timer, such as a request waiting for its reply with its wait panel
// up, is waited for, so that what the walk reads and does never depends on
// how fast the machine runs the command.
// Once the steps are done the main menu's "Esci" ends the program.

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace scripted {

class Walk {
public:
    Walk();

    // One tick of the walk, while no message box waits.
    void tick();
    // The button a box of the running step is answered with; none: its
    // default.
    QString answer() const { return answer_; }

private:
    QWidget* onTop(const QString& window) const;
    void start();
    void observe();
    void leave();
    // Tells what is wrong with the layout of each window that came up and
    // is still shown (LayoutFaults.h).
    void lookAtNewWindows();
    void next();
    // The next click of an intanto line of the running step, while its
    // command waits for a reply.
    void clickMeanwhile();
    void say(const QString& what) const;
    QString label() const;

    QList<QStringList> steps_;
    QHash<int, QList<QStringList>> meanwhile_;  // step -> its intanto lines not yet clicked
    int at_ = 0;
    bool running_ = false;  // the step's command was clicked
    int ready_ = 0;         // ticks with the step's window on top
    int quiet_ = 0;         // ticks with the window alone on top again
    int closing_ = 0;       // ticks since a window was asked to close
    QSet<QWidget*> before_;
    QList<QPointer<QWidget>> told_;
    QList<QPointer<QWidget>> unlooked_;  // came up, their layout not yet looked at
    bool rest_ = false;                  // this tick runs with the program at rest
    QString answer_;
    bool inClick_ = false;  // the step's click has not returned yet
    bool ended_ = false;
    bool menuTold_ = false;  // the main menu's layout was looked at
};

}  // namespace scripted

namespace scripted {

// Takes what the program asks the desktop to open (a page, a mail, a file)
// and tells it instead of opening it: "desktop opens <address>".
class Desktop : public QObject {
    Q_OBJECT
public:
    explicit Desktop(QObject* parent);
    ~Desktop() override;

public slots:
    void open(const QUrl& url);
};

}  // namespace scripted
