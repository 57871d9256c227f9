#include "platform/base/AppError.h"
#include "platform/ui/widgets/Form.h"
#include "platform/ui/widgets/Forms.h"
#include "platform/ui/widgets/FrameWindow.h"
#include "platform/ui/widgets/WindowHelp.h"
#include "support/ErrorNumber.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using kl::UnloadMode;
using kl::test::errorNumberOf;

namespace {

// What the test windows' events wrote, in order.
QStringList& events() {
    static QStringList list;
    return list;
}

// The behaviour a test gives its windows' events.
struct Script {
    bool cancelQuery = false;
    bool cancelUnload = false;
    bool failLoad = false;
    bool unloadInLoad = false;
    bool unloadInActivate = false;
    // Run at the start of the long command, before it lets the loop turn.
    std::function<void()> duringCommand;
};

Script& script() {
    static Script s;
    return s;
}

// A window that writes its events as "<name> <event>" and has a few
// controls: a box, a check box, a control array, a default button and a
// cancel button.
template <class Derived>
class Recorder : public kl::Form<Derived> {
public:
    Recorder() {
        auto* box = new QLineEdit(this);
        box->setObjectName("txtNome");
        for (int i : {0, 1, 3}) {
            auto* element = new QLineEdit(this);
            element->setObjectName(kl::controlArrayName("txtImporto", i));
        }
        auto* check = new QCheckBox(this);
        check->setObjectName("ckScelta");
        auto* ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOK");
        ok->setAutoDefault(false);
        ok->setDefault(true);
        auto* cancel = new QPushButton("Annulla", this);
        cancel->setObjectName("cmdAnnulla");
        cancel->setAutoDefault(false);
        cancel->setProperty("cancel", true);
        this->on(box, &QLineEdit::textChanged,
                 [this] { events() << name() + (this->loading() ? " Change while loading" : " Change"); });
        this->on(ok, &QPushButton::clicked, [this] { events() << name() + " OK"; });
        this->on(cancel, &QPushButton::clicked, [this] { events() << name() + " Annulla"; });
        // A long command that lets the event loop turn (as a progress bar
        // or a wait for a reply does) and then goes on with its window.
        auto* lungo = new QPushButton("Elabora", this);
        lungo->setObjectName("cmdElabora");
        this->on(lungo, &QPushButton::clicked, [this] { elabora(QString()); });
        // The same command given the signal's argument.
        auto* codice = new QLineEdit(this);
        codice->setObjectName("txtCodice");
        this->on(codice, &QLineEdit::textEdited, [this](const QString& testo) { elabora(testo); });
    }

    // The same command run from a timer.
    void elaboraPiuTardi() {
        QTimer::singleShot(0, this, [this] { this->handle([this] { elabora(QStringLiteral("timer")); }); });
    }

private:
    void elabora(const QString& argomento) {
        const QPointer<QObject> self(this);
        events() << name() + " Elabora" + (argomento.isEmpty() ? QString() : " " + argomento);
        if (script().duringCommand) script().duringCommand();
        for (int turn = 0; turn < 3 && self; ++turn) QCoreApplication::processEvents();
        if (!self) {
            events() << "destroyed under its handler";
            return;
        }
        events() << name() + " Elabora done with " + this->template control<QLineEdit>("txtNome")->objectName();
        if (argomento == QLatin1String("errore")) throw kl::AppError(5, "Argomento non valido");
    }

protected:
    QString name() const { return QLatin1String(this->metaObject()->className()); }
    void onLoad() override {
        events() << name() + " Load";
        if (script().failLoad) throw kl::AppError(91, "Caricamento fallito");
        if (script().unloadInLoad) this->unload();
    }
    void onActivate() override {
        events() << name() + " Activate";
        if (script().unloadInActivate) this->unload();
    }
    void onQueryUnload(bool& cancel, UnloadMode mode) override {
        events() << name() + " QueryUnload " + QString::number(static_cast<int>(mode));
        cancel = script().cancelQuery;
    }
    void onUnload(bool& cancel) override {
        events() << name() + " Unload";
        cancel = script().cancelUnload;
    }
};

class frmPrimo : public Recorder<frmPrimo> {
    Q_OBJECT
};

class frmSecondo : public Recorder<frmSecondo> {
    Q_OBJECT
};

// Two options on the window and two more on a panel of it.
class frmOpzioni : public kl::Form<frmOpzioni> {
    Q_OBJECT
public:
    frmOpzioni() {
        for (const char* name : {"optIntero", "optSingola"}) new QRadioButton(name, this);
        auto* panel = new QWidget(this);
        for (const char* name : {"optSez_0", "optSez_1"}) new QRadioButton(name, panel);
        for (auto* option : findChildren<QRadioButton*>()) option->setObjectName(option->text());
        control<QRadioButton>("optIntero")->setChecked(true);
    }
};

class MDI_Prova : public kl::Form<MDI_Prova, kl::FrameWindow> {
    Q_OBJECT
protected:
    void onQueryUnload(bool& cancel, UnloadMode mode) override {
        events() << "MDI_Prova QueryUnload " + QString::number(static_cast<int>(mode));
        cancel = false;
    }
    void onUnload(bool&) override { events() << "MDI_Prova Unload"; }
};

// Destroys what the event loop was asked to delete.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        events().clear();
        script() = {};
    }
    ~WindowTest() override {
        script() = {};
        kl::Forms::unloadAll();
        flushDeletes();
        kl::setWindowHelp(nullptr);
    }
};

TEST_F(WindowTest, EventsComeInTheOriginalsOrder) {
    frmPrimo& w = frmPrimo::instance();
    EXPECT_EQ(events(), QStringList{"frmPrimo Load"});
    EXPECT_TRUE(frmPrimo::isLoaded());
    EXPECT_FALSE(w.isVisible());

    w.showModeless();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(kl::Forms::active(), &w);
    w.showModeless();  // shown already: no second Activate

    EXPECT_TRUE(w.unload());
    EXPECT_EQ(events(),
              (QStringList{"frmPrimo Load", "frmPrimo Activate", "frmPrimo QueryUnload 1", "frmPrimo Unload"}));
    EXPECT_FALSE(frmPrimo::isLoaded());
    EXPECT_EQ(kl::Forms::count(), 0);
    EXPECT_EQ(kl::Forms::active(), nullptr);
}

TEST_F(WindowTest, QueryUnloadAndUnloadMayCancel) {
    frmPrimo& w = frmPrimo::instance();
    w.showModeless();
    script().cancelQuery = true;
    EXPECT_FALSE(w.unload());
    EXPECT_FALSE(w.close());  // the user's close, told so
    script() = {};
    script().cancelUnload = true;
    EXPECT_FALSE(w.unload());
    EXPECT_TRUE(frmPrimo::isLoaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(&frmPrimo::instance(), &w);
    EXPECT_EQ(events().mid(2), (QStringList{"frmPrimo QueryUnload 1", "frmPrimo QueryUnload 0",
                                            "frmPrimo QueryUnload 1", "frmPrimo Unload"}));

    script() = {};
    events().clear();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(events(), (QStringList{"frmPrimo QueryUnload 0", "frmPrimo Unload"}));
    EXPECT_FALSE(frmPrimo::isLoaded());
}

TEST_F(WindowTest, OneInstancePerClassUntilUnloadedThenANewOne) {
    frmPrimo& first = frmPrimo::instance();
    EXPECT_EQ(&frmPrimo::instance(), &first);
    first.showModeless();
    EXPECT_EQ(&frmPrimo::instance(), &first);
    first.control<QLineEdit>("txtNome")->setText("Rossi");
    QPointer<frmPrimo> old = &first;
    first.unload();
    flushDeletes();
    EXPECT_TRUE(old.isNull());

    frmPrimo& second = frmPrimo::instance();
    EXPECT_EQ(second.control<QLineEdit>("txtNome")->text(), "");  // a new window, new controls
    second.showModeless();
    EXPECT_EQ(events().filter("Load"), (QStringList{"frmPrimo Load", "frmPrimo Load"}));
    EXPECT_EQ(events().filter("Activate").size(), 2);
    EXPECT_EQ(kl::Forms::loaded(), QList<kl::Window*>{&second});
}

TEST_F(WindowTest, AModalWindowReturnsWhenItUnloadsItself) {
    QTimer::singleShot(0, [] {
        events() << "user";
        frmPrimo::instance().unload();
    });
    frmPrimo::instance().showModal();
    events() << "after";
    EXPECT_EQ(events(), (QStringList{"frmPrimo Load", "frmPrimo Activate", "user", "frmPrimo QueryUnload 1",
                                     "frmPrimo Unload", "after"}));
    EXPECT_FALSE(frmPrimo::isLoaded());
}

TEST_F(WindowTest, AModalWindowThatUnloadsItselfWhileBeingShownReturnsAtOnce) {
    // A window that closes itself at its first activation (nothing to
    // choose): the activation runs while the window is being shown, before
    // the modal loop starts. Should the loop be entered all the same, the
    // watchdog ends it and the test fails instead of waiting for ever.
    script().unloadInActivate = true;
    bool watchdog = false;
    QTimer::singleShot(2000, [&] {
        watchdog = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
    });
    frmPrimo::instance().showModal();
    events() << "after";
    EXPECT_FALSE(watchdog);
    EXPECT_EQ(events(), (QStringList{"frmPrimo Load", "frmPrimo Activate", "frmPrimo QueryUnload 1", "frmPrimo Unload",
                                     "after"}));
    EXPECT_FALSE(frmPrimo::isLoaded());
}

TEST_F(WindowTest, AFailedLoadLeavesNoWindowAndReachesTheCaller) {
    script().failLoad = true;
    EXPECT_EQ(errorNumberOf([] { frmPrimo::instance(); }), 91);
    EXPECT_FALSE(frmPrimo::isLoaded());
    EXPECT_EQ(kl::Forms::count(), 0);
    script() = {};
    frmPrimo::instance();
    EXPECT_TRUE(frmPrimo::isLoaded());
}

TEST_F(WindowTest, AWindowUnloadedByItsLoadCannotBeShown) {
    script().unloadInLoad = true;
    frmPrimo& w = frmPrimo::instance();
    EXPECT_EQ(errorNumberOf([&] { w.showModal(); }), 364);
    EXPECT_EQ(errorNumberOf([&] { w.showModeless(); }), 364);
    EXPECT_FALSE(frmPrimo::isLoaded());
}

TEST_F(WindowTest, TheLoadingGuardMarksChangesMadeByCode) {
    frmPrimo& w = frmPrimo::instance();
    auto* box = w.control<QLineEdit>("txtNome");
    {
        kl::Window::Loading outer(w);
        box->setText("a");
        {
            kl::Window::Loading inner(w);
            box->setText("b");
        }
        box->setText("c");  // the outer guard still holds
        EXPECT_TRUE(w.loading());
    }
    EXPECT_FALSE(w.loading());
    box->setText("d");
    EXPECT_EQ(events().mid(1), (QStringList{"frmPrimo Change while loading", "frmPrimo Change while loading",
                                            "frmPrimo Change while loading", "frmPrimo Change"}));
}

TEST_F(WindowTest, ControlsAreFoundByNameAndArraysByNameAndIndex) {
    frmPrimo& w = frmPrimo::instance();
    EXPECT_EQ(w.control<QLineEdit>("txtNome")->objectName(), "txtNome");
    EXPECT_EQ(w.control<QLineEdit>("txtImporto", 3)->objectName(), "txtImporto_3");
    const auto array = w.controlArray<QLineEdit>("txtImporto");
    EXPECT_EQ(array.keys(), (QList<int>{0, 1, 3}));
    EXPECT_EQ(array.value(1), w.control<QLineEdit>("txtImporto", 1));

    EXPECT_EQ(errorNumberOf([&] { w.control("txtCognome"); }), 730);
    EXPECT_EQ(errorNumberOf([&] { w.control("txtImporto", 2); }), 340);
    EXPECT_EQ(errorNumberOf([&] { w.control<QLineEdit>("ckScelta"); }), 13);
    try {
        w.control("txtCognome");
    } catch (const kl::AppError& e) {
        EXPECT_TRUE(e.description().contains("txtCognome"));
        EXPECT_EQ(e.source(), "frmPrimo");
    }
}

TEST_F(WindowTest, OptionsExcludeEachOtherWithinTheirOwnContainer) {
    frmOpzioni& w = frmOpzioni::instance();
    const auto chosen = [&] {
        QStringList names;
        for (auto* option : w.findChildren<QRadioButton*>())
            if (option->isChecked()) names << option->objectName();
        return names;
    };
    w.control<QRadioButton>("optSingola")->click();
    w.control<QRadioButton>("optSez_1")->click();
    EXPECT_EQ(chosen(), (QStringList{"optSingola", "optSez_1"}));
    w.control<QRadioButton>("optSingola")->click();
    EXPECT_EQ(chosen(), (QStringList{"optSingola", "optSez_1"})) << "a chosen option stays chosen";
    w.control<QRadioButton>("optSez_0")->click();
    w.control<QRadioButton>("optIntero")->click();
    EXPECT_EQ(chosen(), (QStringList{"optIntero", "optSez_0"}));
}

TEST(ControlArrayNames, OneRuleBothWays) {
    EXPECT_EQ(kl::controlArrayName("txtImporto", 3), "txtImporto_3");
    EXPECT_EQ(kl::controlArrayName("Option1", 0), "Option1_0");
    const struct {
        const char* name;
        std::optional<int> index;
    } cases[] = {{"txtImporto_3", 3},      {"txtImporto_0", 0},   {"txtImporto_32767", 32767}, {"txtImporto_03", {}},
                 {"txtImporto_", {}},      {"txtImporto", {}},    {"txtImportoX_3", {}},       {"txtImporto_3a", {}},
                 {"txtImporto_32768", {}}, {"txtImporto_-1", {}}, {"txtImporto_E_1", {}}};
    for (const auto& c : cases) EXPECT_EQ(kl::controlArrayIndex(c.name, "txtImporto"), c.index) << c.name;
    EXPECT_EQ(kl::controlArrayIndex("lblTotSpese_P", "lblTotSpese"), std::nullopt);
}

TEST_F(WindowTest, EnterClicksTheDefaultButtonEscTheCancelOneF1OpensTheHelp) {
    QList<int> topics;
    kl::setWindowHelp([&](int context) { topics << context; });
    frmPrimo& w = frmPrimo::instance();
    w.setHelpContext(1200);
    w.showModeless();
    auto* box = w.control<QLineEdit>("txtNome");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(events().mid(2), (QStringList{"frmPrimo OK", "frmPrimo Annulla"}));
    EXPECT_EQ(topics, QList<int>{1200});

    // Without a cancel button Esc does nothing: the window stays.
    w.control<QPushButton>("cmdAnnulla")->setProperty("cancel", false);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(frmPrimo::isLoaded());
}

TEST_F(WindowTest, UnloadAllGoesFromTheLastLoadedAndStopsAtACancel) {
    frmPrimo::instance().showModeless();
    frmSecondo::instance().showModeless();
    EXPECT_EQ(kl::Forms::find("frmSecondo"), &frmSecondo::instance());
    EXPECT_EQ(kl::Forms::active(), &frmSecondo::instance());
    events().clear();

    script().cancelQuery = true;
    EXPECT_FALSE(kl::Forms::unloadAll());
    EXPECT_EQ(events(), QStringList{"frmSecondo QueryUnload 2"});
    EXPECT_EQ(kl::Forms::count(), 2);

    script() = {};
    events().clear();
    EXPECT_TRUE(kl::Forms::unloadAll());
    EXPECT_EQ(events(), (QStringList{"frmSecondo QueryUnload 2", "frmSecondo Unload", "frmPrimo QueryUnload 2",
                                     "frmPrimo Unload"}));
    EXPECT_EQ(kl::Forms::count(), 0);
    EXPECT_EQ(kl::Forms::find("frmPrimo"), nullptr);
}

TEST_F(WindowTest, TheFrameShowsItsChildrenAndUnloadsThemFirst) {
    MDI_Prova& frame = MDI_Prova::instance();
    frame.showModeless();
    frame.showChild(frmPrimo::instance());
    frame.showChild(frmSecondo::instance());
    EXPECT_EQ(frame.children(), (QList<kl::Window*>{&frmPrimo::instance(), &frmSecondo::instance()}));
    EXPECT_EQ(events().filter("Activate"), (QStringList{"frmPrimo Activate", "frmSecondo Activate"}));

    // Going back to the first child activates it again.
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frmPrimo::instance().parentWidget()));
    EXPECT_EQ(events().filter("Activate").size(), 3);
    EXPECT_EQ(kl::Forms::active(), &frmPrimo::instance());

    events().clear();
    script().cancelQuery = true;  // the children refuse
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(MDI_Prova::isLoaded());
    EXPECT_EQ(events(), (QStringList{"MDI_Prova QueryUnload 0", "frmSecondo QueryUnload 4"}));

    script() = {};
    events().clear();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(events(), (QStringList{"MDI_Prova QueryUnload 0", "frmSecondo QueryUnload 4", "frmSecondo Unload",
                                     "frmPrimo QueryUnload 4", "frmPrimo Unload", "MDI_Prova Unload"}));
    EXPECT_EQ(kl::Forms::count(), 0);
}

// A child comes up in the middle of the frame, not in its top left corner.
TEST_F(WindowTest, TheFrameShowsAChildInItsMiddle) {
    MDI_Prova& frame = MDI_Prova::instance();
    frame.resize(800, 600);
    frame.showModeless();
    frame.showChild(frmPrimo::instance());
    const QWidget* sub = frmPrimo::instance().parentWidget();
    const QRect area = frame.mdiArea()->viewport()->rect();
    ASSERT_LT(sub->width(), area.width());
    EXPECT_LE(std::abs(sub->geometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(sub->geometry().center().y() - area.center().y()), 1);
    frame.close();
}

TEST_F(WindowTest, AWindowClosedWhileItsHandlerLetsTheLoopTurnLastsUntilTheHandlerReturns) {
    frmPrimo& w = frmPrimo::instance();
    w.showModeless();
    const QPointer<frmPrimo> p(&w);
    script().duringCommand = [&w] { QTimer::singleShot(0, &w, [&w] { w.close(); }); };
    events().clear();
    w.control<QPushButton>("cmdElabora")->click();
    EXPECT_EQ(events(), (QStringList{"frmPrimo Elabora", "frmPrimo QueryUnload 0", "frmPrimo Unload",
                                     "frmPrimo Elabora done with txtNome"}));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isUnloaded());
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(frmPrimo::isLoaded());
    EXPECT_EQ(kl::Forms::count(), 0);
    flushDeletes();
    EXPECT_TRUE(p.isNull()) << "destroyed once its handler returned";
    EXPECT_EQ(events().size(), 4) << "unloaded once";
}

TEST_F(WindowTest, HandlersGivenTheSignalsArgumentOrRunByATimerKeepTheirWindowUntilTheyReturn) {
    struct Case {
        const char* how;
        std::function<void(frmPrimo&)> start;
        QString elabora;
    };
    const QList<Case> cases{
        {"signal argument", [](frmPrimo& w) { QTest::keyClick(w.control<QLineEdit>("txtCodice"), Qt::Key_A); },
         "frmPrimo Elabora a"},
        {"timer",
         [](frmPrimo& w) {
             w.elaboraPiuTardi();
             QCoreApplication::processEvents();
         },
         "frmPrimo Elabora timer"},
    };
    for (const Case& c : cases) {
        frmPrimo& w = frmPrimo::instance();
        w.showModeless();
        const QPointer<frmPrimo> p(&w);
        script().duringCommand = [&w] { QTimer::singleShot(0, &w, [&w] { w.close(); }); };
        events().clear();
        c.start(w);
        EXPECT_EQ(events(), (QStringList{c.elabora, "frmPrimo QueryUnload 0", "frmPrimo Unload",
                                         "frmPrimo Elabora done with txtNome"}))
            << c.how;
        ASSERT_TRUE(p) << c.how;
        EXPECT_TRUE(p->isUnloaded()) << c.how;
        flushDeletes();
        EXPECT_TRUE(p.isNull()) << c.how;
        script().duringCommand = nullptr;
    }
}

TEST_F(WindowTest, AnErrorOfAHandlerGivenTheSignalsArgumentIsShownNotThrown) {
    ScriptedDialogs dialogs;
    dialogs.expectMessageContaining("Argomento non valido");
    frmPrimo& w = frmPrimo::instance();
    w.showModeless();
    auto* codice = w.control<QLineEdit>("txtCodice");
    codice->setText("error");
    codice->setCursorPosition(5);
    QTest::keyClick(codice, Qt::Key_E);
    EXPECT_EQ(events().last(), "frmPrimo Elabora done with txtNome");
    dialogs.verify();
    EXPECT_TRUE(frmPrimo::isLoaded());
}

TEST_F(WindowTest, AFrameClosedWhileAChildsHandlerLetsTheLoopTurnLastsUntilTheHandlerReturns) {
    MDI_Prova& frame = MDI_Prova::instance();
    frame.showModeless();
    frame.showChild(frmPrimo::instance());
    const QPointer<MDI_Prova> f(&frame);
    const QPointer<frmPrimo> child(&frmPrimo::instance());
    script().duringCommand = [&frame] { QTimer::singleShot(0, &frame, [&frame] { frame.close(); }); };
    events().clear();
    child->control<QPushButton>("cmdElabora")->click();
    EXPECT_EQ(events(), (QStringList{"frmPrimo Elabora", "MDI_Prova QueryUnload 0", "frmPrimo QueryUnload 4",
                                     "frmPrimo Unload", "MDI_Prova Unload", "frmPrimo Elabora done with txtNome"}));
    ASSERT_TRUE(f);
    ASSERT_TRUE(child);
    EXPECT_EQ(kl::Forms::count(), 0);
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(child.isNull());
}

TEST_F(WindowTest, AWindowUnloadedWithNoHandlerRunningIsDestroyedByTheEventLoop) {
    for (const bool byTheUser : {true, false}) {
        frmPrimo& w = frmPrimo::instance();
        w.showModeless();
        const QPointer<frmPrimo> p(&w);
        EXPECT_TRUE(byTheUser ? w.close() : w.unload());
        ASSERT_TRUE(p) << "not before the event loop turns";
        flushDeletes();
        EXPECT_TRUE(p.isNull()) << byTheUser;
    }
}

}  // namespace

#include "WindowTest.moc"
