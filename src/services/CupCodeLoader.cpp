#include "services/CupCodeLoader.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <QCoreApplication>

bool AggCodiceCUP(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggCodiceCUP"), caricamento::RitentaInDebug::Si, [&] {
        auto rs = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        const QStringList linee = caricamento::righe(percorso);
        caricamento::mostraInizio(finestra, percorso, tabella);
        qint64 conta = 0;
        for (const QString& linea : linee) {
            ScomponiRecordScarico(finestra, senzaSpaziAgliEstremi(linea));
            rs->findFirst(QStringLiteral("IdAttivita=") + caricamento::numeroCriterio(finestra.CampiScarico[0]));
            if (!rs->noMatch()) {
                rs->edit();
                rs->setField(u"CodiceCUP", kl::Variant(finestra.CampiScarico[3]));
                rs->update();
            }
            ++conta;
            finestra.mostraRecord(QString::number(conta));
            caricamento::avanzaBarra(finestra);
        }
        rs->close();
        finestra.mostraAttesa(true);
        QCoreApplication::processEvents();
        finestra.mostraAttesa(false);
        QCoreApplication::processEvents();
        return true;
    });
}
