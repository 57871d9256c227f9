#pragma once

#include "../DeclarationFixture.h"

#include "declaration/windows/DichiarazioneCosti.h"
#include "platform/ui/widgets/Forms.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "services/ServiceProtocol.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTimer>

// The declaration window opened from a test on the fixture dossier; every
// window unloaded at the end.
class DeclarationWindowFixture : public DeclarationFixture {
protected:
    ~DeclarationWindowFixture() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
    }

    // The window shown on the activity: its load and first activation run.
    static DichiarazioneCosti& opened(int idAttivita) {
        g_IdAttivita = idAttivita;
        DichiarazioneCosti& w = DichiarazioneCosti::instance();
        w.showModeless();
        return w;
    }
    static void closed() {
        if (DichiarazioneCosti::isLoaded()) DichiarazioneCosti::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T = QWidget>
    static T* c(const char* name) {
        return DichiarazioneCosti::instance().control<T>(QLatin1String(name));
    }
    static QLineEdit* box(const char* name) { return c<QLineEdit>(name); }
    // The box gets the focus, as the user entering it.
    static void enter(const char* name) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box(name), &in);
    }
    // The fields among `fields` whose columns the grid shows, in the
    // query's order.
    static QStringList shownFields(const char* grid, const QStringList& fields) {
        return shownFields(c<QTableView>(grid), fields);
    }
    static QStringList shownFields(const QTableView* view, const QStringList& fields) {
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view->model());
        const auto* rows = qobject_cast<const kl::RecordsetModel*>(proxy ? proxy->sourceModel() : view->model());
        QStringList shown;
        for (int i = 0; rows && i < rows->columnCount(); ++i)
            if (!view->isColumnHidden(i) && fields.contains(rows->fieldName(i))) shown << rows->fieldName(i);
        return shown;
    }
    // Runs `action` once the next modal window is up (the user's side).
    static void whenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
};
