#include "RendDownloadFixture.h"
#include "../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/cFileINI.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"
#include "services/VersionCheck.h"

#include <QFileInfo>
#include <QUrl>

using namespace persone;

FinestraRendicontiProva::FinestraRendicontiProva(ContestoCaricamentoRend& contesto) : contesto(contesto) {
    QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet, [this](int stato) {
        OpzioniStato opzioni;
        opzioni.etichettaStato = [this](const QString& testo) { stati << testo; };
        GestisciStatoTrasferimento(stato, inet, statoTrasferimento(), opzioni);
    });
    accesso = [] {
        g_Email = "ufficio@ente.example";
        g_PasswordServizi = "SEGRETA";
    };
}

void FinestraRendicontiProva::mostraAccessoServizi() {
    ++accessi;
    g_Email.clear();
    if (accesso) accesso();
}

RendDownloadFixture::RendDownloadFixture() {
    program.servicesAt(services.baseUrl());
    dossier.addTrainee(kRossi, 1001);
    dossier.addTrainee(kRosa, 1001);
}

RendDownloadFixture::~RendDownloadFixture() {
    g_cFileINI = cFileINI();
    g_HostServizi.clear();
    g_Email.clear();
    g_PasswordServizi.clear();
    g_Autocertificato.clear();
}

void RendDownloadFixture::costruisci() {
    build();
    usaServiziDiProva(program.iniPath(), services.baseUrl());
    g_Autocertificato = "N";
}

QList<FileScaricato> RendDownloadFixture::fileRendiconto() {
    const QStringList azienda{"1001",    "10.0.0.1", "55",   "A",   "417",  "Alfa",      "0",    "",
                              "0123456", "PI",       "1000", "200", "1200", "01",        "12",   "3",
                              "A",       "",         "10",   "18",  "S",    "2009/1234", "2009", "0.5"};
    return {
        {"RenCorsi.tx1",
         {{"1001", "C", "40", "", "01/03/2009", "30/09/2009", "15", "S"},
          {"1002", "C", "41", "", "02/03/2009", "15/10/2009", "9", ""},
          {"1003", "I", "42", "", "02/03/2009", "", "3", "S"}}},
        {"RenAnag.tx1",
         {{kRossi.codFiscale, "Rossi", "Mario", "01011985", "", "", "", "M", "", "", "L219", "", "", "", "", "", "",
           "S"},
          {kBianchi.codFiscale, "Bianchi", "Luigi", "02021990", "", "", "", "M", "", "", "A479", "", "", "", "", "", "",
           "N"}}},
        {"RenIscri.tx1",
         {{"1001", kRossi.codFiscale, "", "", "I", "", "10", "2", "1", "", "", ""},
          {"1002", kBianchi.codFiscale, "", "", "", "", "0", "0", "0", "", "", ""}}},
        {"RenIscriAZ.tx1", {{"1001", kRossi.codFiscale, "10.0.0.1", "55", "0"}}},
        {"RenCodiceCUP.tx1", {{"1001", "", "", "J11B0900"}}},
        {"OrePresenzaModuli.tx1", {{"1001", "x", "y", kRossi.codFiscale, "100"}}},
        {"RenDOCENTI.tx1",
         {{kVerdi.codFiscale, "Verdi", "Giuseppe", "03031970", "", "", "", "M", "L219", "", "", "Via Po 3", "10100", "",
           "", "Laurea", "Docente"}}},
        {"RenDOCENZE.tx1", {{"1001", kVerdi.codFiscale, "", "20"}}},
        {"CorsiCodPercorso.txt", {{"1001", "2"}}},
        {"AziendeCorsi.txt", {azienda}},
        {"Caratteristiche.txt", {{"1", "2", "60", "2009", "Descrizione", "1001", "S", "x", "S", "2009/1234"}}},
        {"Verbali.txt", {{"7", "2009/1234", "1", "07/03/2009", "1", "Nota", "Osservazioni", "P", "2009"}}},
    };
}

void RendDownloadFixture::scrivi(const QList<FileScaricato>& file) {
    for (const FileScaricato& f : file) download(f.first, f.second);
}

QByteArray RendDownloadFixture::contenitore(const QList<FileScaricato>& file) {
    QList<kl::test::ContainerFile> blocchi;
    for (const FileScaricato& f : file) {
        kl::test::ContainerFile blocco{f.first.toLatin1(), {}};
        for (const QStringList& r : f.second) blocco.records << rigaRecord(r).toLatin1();
        blocchi << blocco;
    }
    return "OK#\r\n" + kl::test::replyContainer(blocchi);
}

QStringList RendDownloadFixture::statoCaricato() {
    QStringList stato;
    stato << rows(
        "SELECT IdAttivita, StatoAvanzamento, Format(DataInizio,'dd/mm/yyyy'), IIf(FineCorso,'S','N'), "
        "CodPercorso, CodiceCUP FROM Corsi ORDER BY IdAttivita");
    stato << rows("SELECT CodFiscale, Cognome FROM AllieviAnagrafica ORDER BY CodFiscale");
    stato << rows(
        "SELECT IdAttivita, CodFiscale, Ammesso, EsitoFinale, OreModulo, AzCodice FROM AllieviIscrizioni "
        "ORDER BY IdAttivita, CodFiscale");
    stato << rows("SELECT IdAttivita, AzCodice, StatoAvanzamento FROM AziendeCorsi ORDER BY StatoAvanzamento");
    stato << rows("SELECT CodArgomento, IdAttivita, Risposta FROM Caratteristiche");
    stato << rows("SELECT NumPratica, NumVerbale, EsitoIspezione FROM Verbali");
    stato << rows("SELECT CodFiscale, Cognome FROM DocentiAnagrafica");
    stato << rows("SELECT IdAttivita, CodFiscale, OreDocenza FROM DocentiCorsi");
    return stato;
}

bool RendDownloadFixture::esiste(const QString& nome) const {
    return QFileInfo::exists(folder.path() + "/" + QString(nome).replace('\\', '/'));
}

QString RendDownloadFixture::path(const QString& sezione, const QString& chiave) const {
    return QUrl(program.setting(sezione, chiave)).path();
}

void RendDownloadFixture::servizi(const QByteArray& rendiconto) {
    const QString versione = TestoVersioneApplicativo();
    services.script(path("CONNESSIONE", "VERSIONE"), kl::test::ScriptedReply::fields({"0.0.1", versione.toLatin1()}));
    services.script(path("CONNESSIONE", "BRINA"), kl::test::ScriptedReply::text("RISPOSTA: OK;12345678901"));
    services.script(path("CONNESSIONE", "RENDICONTO"), kl::test::ScriptedReply::text(rendiconto));
}

ScriptedDialogs::Step& RendDownloadFixture::expectAvvioScarico(kl::Answer risposta) {
    return dialogs
        .expectMessage(
            "Attivazione collegamento con Internet.\r\nProcedere solo dopo aver aperto la connessione "
            "\r\ncon il vostro Provider")
        .withTitle("Scarico Dati")
        .answer(risposta);
}

void RendDownloadFixture::expectVersioneAggiornata() {
    dialogs.expectMessageContaining("aggiornata alla versione piu' recente").withTitle("Controllo Versione");
}
