#include "startup/windows/Compattazione.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/SplashScreenClose.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/Dialogs.h"
#include "startup/windows/Avvio.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

namespace {

const QString kApp = QStringLiteral("FP");
const QString kSezione = QStringLiteral("Viduv Koral55");
const QString kChiave = QStringLiteral("Data_Ultima_Compattazione");

QString oggiComeTesto() { return kl::clock().today().toString(QStringLiteral("dd/MM/yyyy")); }

// The stored date, read as every date text of the program ("1/1/99" and
// "02-03-2026" included); 13 (type mismatch) when the text is not a date.
QDateTime dataUltimaCompattazione() {
    return kl::CDate(kl::Variant(kl::GetSetting(kApp, kSezione, kChiave, QStringLiteral("01/01/90")))).toDateTime();
}

void mostraAttesa() {
    Avvio& avvio = Avvio::instance();
    avvio.setWindowTitle(QStringLiteral("DICHIARAZIONE DI SPESA - Compatt./Ripristino DB"));
    avvio.lblTitolo->setText(QStringLiteral("MANUTENZIONE FILE DATABASE"));
    avvio.Label4->setText(QStringLiteral("Attendere..."));
    avvio.showModeless();
    avvio.repaint();
    avvio.Panel_Attesa->setText(QStringLiteral("Compattazione/Ripristino DB in corso..."));
    avvio.Panel_Attesa->setVisible(true);
    kl::DoEvents();
}

}  // namespace

void Compattazione() {
    const QString copia = kl::inProgramFolder(QStringLiteral("C_KL5500.mdb"));
    const kl::OpenOptions opzioni = g_dbKL5500->options();
    bool chiuso = false;
    try {
        if (dataUltimaCompattazione() == QDateTime(kl::clock().today(), QTime(0, 0))) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ChiudiSplashScreen();
        mostraAttesa();
        g_dbKL5500->close();
        chiuso = true;
        kl::DoEvents();
        kl::repairDatabase(g_PathMdb, opzioni.password);
        kl::DoEvents();
        kl::compactDatabase(g_PathMdb, copia, opzioni.password);
        // The compacted copy takes the database's place in one rename: a
        // failure before it leaves the original file whole.
        kl::restoreDatabase(copia, g_PathMdb);
        QFile::remove(copia);
        kl::SaveSetting(kApp, kSezione, kChiave, oggiComeTesto());
        // The same handle is opened again, so whoever holds it keeps a live one.
        g_dbKL5500->reopen();
        chiuso = false;
        Avvio::instance().Panel_Attesa->setVisible(false);
        QApplication::restoreOverrideCursor();
        kl::DoEvents();
    } catch (const kl::AppError& e) {
        // A store that cannot take the date does not stop the start-up: it
        // goes on after any failure of the compaction.
        try {
            kl::SaveSetting(kApp, kSezione, kChiave, oggiComeTesto());
        } catch (const kl::AppError&) {
        }
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        kl::MsgBox(QStringLiteral("Compattazione - %1 - %2").arg(e.number()).arg(e.description()));
        if (QFile::exists(copia)) QFile::remove(copia);
        if (chiuso) g_dbKL5500->reopen();
    }
}
