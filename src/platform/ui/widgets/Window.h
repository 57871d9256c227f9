#pragma once

#include "platform/ui/ControlNames.h"
#include "platform/ui/Guarded.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVarLengthArray>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kl {

// Why a window is being unloaded, as QueryUnload is told (the original's
// UnloadMode values).
enum class UnloadMode {
    FormControlMenu = 0,  // the user closed it (title-bar button, system menu, Alt+F4)
    FormCode = 1,         // code unloaded it
    AppWindows = 2,       // the program is closing (Forms::unloadAll)
    FormMdiForm = 4,      // its frame window is closing
};

// The base of every window of the program. A window class derives from
// Form<Its> (Form.h), which gives it its one instance; this class holds the
// rules every window shares:
//  - events, in the original's order: Load once, when the instance is first
//    referenced (onLoad); Activate each time it is shown or becomes the
//    active window of the program again (onActivate); on unloading,
//    QueryUnload (onQueryUnload, told why, may cancel) then Unload
//    (onUnload, may cancel). An unloaded window is destroyed; the next
//    reference creates and loads a new one.
//  - modal (showModal, returns when the window is hidden or unloaded) or
//    modeless (showModeless).
//  - the loading guard: `Loading guard(*this);` while code fills the
//    controls; change handlers test loading().
//  - handlers connected through the error guard: on(sender, signal, fn);
//    those wired another way (timers, event functions) run through
//    handle(fn).
//  - the help context number, opened by F1 (WindowHelp.h).
//  - controls looked up by objectName (the control's name), control arrays
//    by name and index (the rule of ControlNames.h).
//  - geometry in twips.
// Keys: Enter clicks the button whose `default` property is set, Esc the
// button whose dynamic property `cancel` is true; without one, nothing.
class Window : public QDialog {
    Q_OBJECT
public:
    ~Window() override;

    // Shows the window modally and returns when it is hidden or unloaded.
    // AppError 364 when the window was already unloaded; ProgramEnded when
    // the program ended meanwhile (its caller stops too).
    int showModal();
    // Shows the window and returns at once. AppError 364 when the window was
    // already unloaded; ProgramEnded when its Activate ended the program.
    void showModeless();
    // QueryUnload then Unload; when neither cancels, the window is hidden,
    // leaves the loaded windows and is destroyed (later, by the event loop,
    // once none of its own handlers is still running: one that lets the
    // event loop turn, and so lets the user close the window meanwhile,
    // goes on with its window). False when cancelled. Errors of the
    // handlers reach the caller.
    bool unload(UnloadMode mode = UnloadMode::FormCode);
    bool isUnloaded() const { return unloaded_; }

    // RAII: the window is loading while one of these lives (they nest).
    class Loading {
    public:
        explicit Loading(Window& window) : window_(window) { ++window_.loading_; }
        ~Loading() { --window_.loading_; }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;

    private:
        Window& window_;
    };
    bool loading() const { return loading_ > 0; }

    int helpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }

    // How long an activation that needs the window on the screen waits for
    // the platform to show it at most; past that it runs all the same.
    static constexpr qint64 kOnScreenWaitMs = 2000;

    // The control named `name` among the window's children. AppError 730
    // when none has the name, 13 when it is not a T.
    template <class T = QWidget>
    T* control(const QString& name) const {
        return castControl<T>(findControl(name, false), name);
    }
    // The element `index` of the control array `name`. AppError 340 when
    // the array has no such element, 13 when it is not a T.
    template <class T = QWidget>
    T* control(const QString& name, int index) const {
        const QString element = controlArrayName(name, index);
        return castControl<T>(findControl(element, true), element);
    }
    // Every element of the control array, by index.
    template <class T = QWidget>
    QMap<int, T*> controlArray(const QString& name) const {
        QMap<int, T*> elements;
        for (auto* child : findChildren<T*>())
            if (const auto index = controlArrayIndex(child->objectName(), name)) elements.insert(*index, child);
        return elements;
    }

    // Moves a control (or the window itself) to a place given in twips.
    static void moveInTwips(QWidget& widget, double left, double top, double width, double height);

protected:
    explicit Window(QWidget* parent = nullptr);

    virtual void onLoad() {}
    virtual void onActivate() {}
    // A window whose Activate shows the user something while it runs (a
    // splash's pictures) asks to be activated on the screen: once the
    // platform shows the window (its native window mapped and exposed),
    // not while Qt is still preparing to show it, when nothing of it is on
    // the screen yet. Its showModal or showModeless returns after the
    // Activate as for every other window.
    void setActivatedOnScreen(bool onScreen) { activatedOnScreen_ = onScreen; }
    virtual void onQueryUnload(bool& cancel, UnloadMode mode) {
        (void)cancel;
        (void)mode;
    }
    virtual void onUnload(bool& cancel) { (void)cancel; }
    // Between the window's own QueryUnload and its Unload: the windows it
    // holds are unloaded (a frame's children). False when one cancels.
    virtual bool unloadChildren(UnloadMode mode) {
        (void)mode;
        return true;
    }

    // Connects a signal to a handler run through the error guard; the
    // window outlives its unloading until the handler has returned. A
    // handler that takes the signal's arguments is given them.
    template <class Sender, class Signal, class Handler>
    QMetaObject::Connection on(Sender* sender, Signal signal, Handler handler) {
        return connectRunning(sender, signal, std::move(handler),
                              static_cast<typename SignalArguments<Signal>::Types*>(nullptr));
    }

    // Runs a handler wired another way (a timer, an event function) as on()
    // runs its own: through the error guard, the window outliving its
    // unloading until the handler has returned. True when it completed.
    bool handle(const std::function<void()>& handler) {
        const Running running(*this);
        return guarded(handler);
    }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // Any way Qt's dialog would close itself goes through QueryUnload as a
    // close by the user.
    void reject() override;

private:
    template <class, class>
    friend class Form;
    friend class Forms;
    friend class FrameWindow;

    // Joins the loaded windows and runs Load; on an error the window leaves
    // them again and the error reaches the caller.
    void load();
    // Runs Activate unless the window is the active one already.
    void activate();
    // Yields until the platform shows the window on the screen (at most
    // kOnScreenWaitMs on the program's clock).
    void waitOnScreen();
    void finishUnload();
    // Destroys the unloaded window (with its frame), later, by the event loop.
    void scheduleDeletion();

    // RAII: one of the window's own handlers is running while one of these
    // lives (they nest). An unloading meanwhile leaves the window to be
    // destroyed when the outermost one ends; so does the unloading of a
    // window holding it (a frame and its children), which would destroy it
    // with itself.
    class Running {
    public:
        explicit Running(Window& window);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        QVarLengthArray<QPointer<Window>, 2> windows_;
    };

    // The arguments a signal carries (none known for anything but a plain
    // member function).
    template <class Signal>
    struct SignalArguments {
        using Types = std::tuple<>;
    };
    template <class Class, class Result, class... Arguments>
    struct SignalArguments<Result (Class::*)(Arguments...)> {
        using Types = std::tuple<std::decay_t<Arguments>...>;
    };

    template <class Sender, class Signal, class Handler, class... Arguments>
    QMetaObject::Connection connectRunning(Sender* sender, Signal signal, Handler handler, std::tuple<Arguments...>*) {
        if constexpr (sizeof...(Arguments) > 0 && std::is_invocable_v<Handler&, const Arguments&...>) {
            return connect(sender, signal, this,
                           [this, handler = std::move(handler)](const Arguments&... arguments) mutable {
                               handle([&] { handler(arguments...); });
                           });
        } else {
            return connect(sender, signal, this,
                           [this, handler = std::move(handler)]() mutable { handle([&] { handler(); }); });
        }
    }

    QWidget* findControl(const QString& name, bool arrayElement) const;
    [[noreturn]] static void throwWrongType(const QString& name, const char* expected);

    template <class T>
    T* castControl(QWidget* widget, const QString& name) const {
        if (auto* typed = qobject_cast<T*>(widget)) return typed;
        throwWrongType(name, T::staticMetaObject.className());
    }

    int loading_ = 0;
    int helpContext_ = 0;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    int running_ = 0;
    bool deletionDeferred_ = false;
    bool activatedOnScreen_ = false;
};

}  // namespace kl
