#include "menu/DownloadCommand.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

QStringList FilePraticaScaricata() {
    return {QStringLiteral("kl_oper.txt"), QStringLiteral("kl_compo.txt"), QStringLiteral("kl_corsi.txt"),
            QStringLiteral("kl_spese.txt")};
}

QStringList FileTabelleScaricate() {
    return {QStringLiteral("asse.txt"),
            QStringLiteral("azione.txt"),
            QStringLiteral("causalesoppressione.txt"),
            QStringLiteral("cdc_ms.txt"),
            QStringLiteral("centri_di_costo.txt"),
            QStringLiteral("centri_di_costo_spese.txt"),
            QStringLiteral("direttiva.txt"),
            QStringLiteral("direttivemultiop.txt"),
            QStringLiteral("misura.txt"),
            QStringLiteral("cdc_ms_attivita.txt"),
            QStringLiteral("cdc_ms_azienda.txt"),
            QStringLiteral("CaratteristicheDecurtazioni.txt")};
}

void ComandoScarica(const PassiScarico& passi) {
    if (kl::MsgBox(QStringLiteral("Attivazione collegamento con Internet.\r\n"
                                  "Procedere solo dopo aver aperto la connessione \r\n"
                                  "con il vostro Provider"),
                   kl::vbInformation | kl::vbOKCancel, QStringLiteral("Scarico Dati")) != kl::Answer::Ok)
        return;
    kl::MsgBox(
        QStringLiteral("Al fine di evitare errori dovuti alla incompatibilità del formato dei dati da acquisire "
                       "verrà ora effettuato il controllo della versione.\r\n"
                       "Se presenti verranno visualizzate informazioni aggiuntive"));
    if (!passi.controllaVersione()) return;
    g_SceltaScarico.clear();
    passi.scegliScarico();
    if (g_SceltaScarico == QLatin1String("PRATICA")) {
        g_FormChiamante = QStringLiteral("FrmListPrat_Aggiornamento");
        passi.listaPratiche();
        RiavviaSeScaricato(FilePraticaScaricata());
    } else if (g_SceltaScarico == QLatin1String("TABELLE")) {
        const bool scaricato = passi.tabelleDecodifica();
        RiavviaSeScaricato(FileTabelleScaricate());
        // Still here: the download left no table to load at the next start.
        if (scaricato)
            kl::MsgBox(QStringLiteral("Le tabelle di decodifica sono già aggiornate."), kl::vbInformation,
                       QStringLiteral("Scarico Tabelle di Decodifica"));
    } else if (g_SceltaScarico == QLatin1String("DPS99")) {
        passi.scaricaChiusura();
    }
}

void RiavviaSeScaricato(const QStringList& file) {
    for (const QString& nome : file) {
        if (QFile::exists(kl::inProgramFolder(nome))) {
            kl::MsgBox(QStringLiteral("Per completare l'acquisizione è necessario riavviare l'applicativo."),
                       kl::vbOKOnly, QStringLiteral("Attenzione"));
            kl::EndProgram();
        }
    }
}
