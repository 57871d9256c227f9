#include "printchecks/TraineeTeacherChecks.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldChecks.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "printchecks/CourseLine.h"
#include "services/ServiceProtocol.h"

#include <vector>

namespace {

const QString kTitoloAvviso = QStringLiteral("Controllo dati di stampa");
const QString kCampiCorso =
    QStringLiteral("SELECT Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso ");

QString filtroOperatore() {
    return QStringLiteral("Corsi.GrupOpe = ") + sqlTesto(g_GrupOpe.trimmed()) +
           QStringLiteral(" AND Corsi.Operatore = ") + QString::number(g_Operatore) +
           QStringLiteral(" AND Corsi.AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND Corsi.NumPratica = ") +
           sqlTesto(g_NumPratica.trimmed());
}

// GrupOpe, Operatore, AnnGest, CodDiret, NumPratica and NumDetermina of the
// working context.
QString filtroPratica() {
    return filtroOperatore() + QStringLiteral(" AND Corsi.CodDiret = ") + QString::number(g_CodDiret) +
           QStringLiteral(" AND Corsi.NumDetermina = ") + sqlTesto(g_NumDetermina.trimmed());
}

QString soloNumPratica() { return QStringLiteral("Corsi.NumPratica = ") + sqlTesto(g_NumPratica.trimmed()); }

const QString kCorsoRendicontato = QStringLiteral(" AND Corsi.Rendicontato = 'S' AND Corsi.TipoAttivita = 'C'");

// The courses steps 2 and 7 examine, by structure and directive; `docenti`
// selects the teachers' step, whose dossier filter differs for some, and
// `chiaveCompleta` the whole dossier key for the other directives.
QString corsiEsaminati(bool docenti, bool chiaveCompleta) {
    if (g_StrutturaProgetto == QLatin1String("S"))
        return filtroPratica() + kCorsoRendicontato + QStringLiteral(" AND Corsi.ProgrAccorp > 0");
    switch (g_CodDiret) {
    case 13:
        return soloNumPratica() + kCorsoRendicontato +
               QStringLiteral(
                   " AND Corsi.IdAttivita NOT IN (SELECT C2.IdCorsoPrincipale FROM Corsi AS C2 WHERE "
                   "C2.IdAttivita <> C2.IdCorsoPrincipale)");
    case 60:
        return (docenti ? filtroOperatore() : soloNumPratica()) + kCorsoRendicontato +
               QStringLiteral(" AND Corsi.CodiceAzione NOT IN (10, 21, 22, 30)");
    default:
        return (docenti || chiaveCompleta ? filtroPratica() : soloNumPratica()) + kCorsoRendicontato +
               QStringLiteral(" AND Corsi.DenCorso <> 'Azione di Sistema'");
    }
}

QString corsiSenza(const QString& tabella, bool docenti, bool chiaveCompleta = false) {
    return RigheCorsi(kCampiCorso + QStringLiteral("FROM Corsi WHERE ") + corsiEsaminati(docenti, chiaveCompleta) +
                      QStringLiteral(" AND NOT EXISTS (SELECT * FROM ") + tabella +
                      QStringLiteral(" AS T WHERE T.IdAttivita = Corsi.IdAttivita)"));
}

// An enrolment of the dossier (full filter, any course) meets the condition.
bool esisteIscrizione(const QString& condizione) {
    return contaRighe(QStringLiteral("SELECT AllieviIscrizioni.IdAttivita FROM AllieviIscrizioni INNER JOIN Corsi ON "
                                     "AllieviIscrizioni.IdAttivita = Corsi.IdAttivita WHERE ") +
                      filtroPratica() + QStringLiteral(" AND ") + condizione) > 0;
}

bool avviso(const QString& condizione, const QString& testo) {
    if (esisteIscrizione(condizione)) return true;
    PuntatoreAttesa();
    if (kl::MsgBox(testo, kl::vbInformation | kl::vbOKCancel, kTitoloAvviso) == kl::Answer::Cancel) {
        PuntatoreNormale();
        return false;
    }
    return true;
}

QString docentiDellaPratica() {
    return QStringLiteral(
               "DocentiAnagrafica.CodFiscale IN (SELECT DocentiCorsi.CodFiscale FROM DocentiCorsi INNER JOIN "
               "Corsi ON DocentiCorsi.IdAttivita = Corsi.IdAttivita WHERE ") +
           filtroOperatore() + QStringLiteral(")");
}

struct Docente {
    QString codFiscale, cognome, nome;
    QString titolo;  // Null read as the empty text, which matches no pass
    QString esperienze[3];
};

QString elencoDocenti(const std::vector<Docente>& docenti, const QString& intestazione,
                      bool (*corrisponde)(const Docente&)) {
    QString righe;
    for (const Docente& d : docenti)
        if (corrisponde(d))
            righe += QStringLiteral("- ") + d.codFiscale + QStringLiteral(", ") + d.cognome + QStringLiteral(" ") +
                     d.nome + kACapo;
    if (righe.isEmpty()) return {};
    return intestazione + kACapo + kACapo +
           QStringLiteral(
               " Il problema è stato riscontrato nei seguenti docenti (se l'elenco è molto lungo, potrebbe essere "
               "visualizzato solo parzialmente):") +
           kACapo + righe;
}

bool unaEsperienza(const Docente& d, bool (*prova)(const QString&)) {
    for (const QString& e : d.esperienze)
        if (prova(e)) return true;
    return false;
}

bool conCancelletto(const QString& t) { return t.contains(QLatin1Char('#')); }
bool conACapo(const QString& t) { return ContieneACapo(t); }

}  // namespace

void VerificaStrutturaProgettoStampa() {
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N")) {
        PuntatoreNormale();
        strutturaDirettivaNonGestita();
    }
}

QString AnomaliaCorsiSenzaAllievi(CorsiSenzaAllievi corsi) {
    const QString righe =
        corsiSenza(QStringLiteral("AllieviIscrizioni"), false, corsi == CorsiSenzaAllievi::ChiavePratica);
    return righe.isEmpty() ? QString() : QStringLiteral("I seguenti corsi non hanno allievi iscritti:") + righe;
}

QString AnomaliaCorsiSenzaDocenti() {
    const QString righe = corsiSenza(QStringLiteral("DocentiCorsi"), true);
    return righe.isEmpty() ? QString() : QStringLiteral("I seguenti corsi non hanno docente/i :") + righe;
}

bool AvvisoNessunUditore() {
    return avviso(QStringLiteral("AllieviIscrizioni.Uditore = True"),
                  righeMessaggio({QStringLiteral("Tra tutti gli allievi appartenenti ai corsi rendicontati"),
                                  QStringLiteral("della pratica selezionata, non risulta esserci alcun uditore."),
                                  QString(), QStringLiteral("Se questa situazione è"),
                                  QStringLiteral(" - corretta, cliccare su 'Ok' per continuare."),
                                  QStringLiteral(" - anomala, cliccare su 'Annulla'.Per impostare gli uditori aprire"),
                                  QStringLiteral("   la finestra 'Allievi per Corso.' ")}));
}

bool AvvisoNessunPhasingOut() {
    return avviso(QStringLiteral("AllieviIscrizioni.PhaisingOut <> ''"),
                  righeMessaggio(
                      {QStringLiteral("Tra tutti gli allievi appartenenti ai corsi rendicontati"),
                       QStringLiteral("della pratica selezionata, non risulta esserci alcuna specificazione "
                                      "relativamente al dato 'Phasing Out', che comunque non è obbligatorio."),
                       QString(),
                       QStringLiteral("Se si ritiene questa situazione come corretta, cliccare su 'Ok' per continuare, "
                                      "altrimenti cliccare su 'Annulla'.Per indicare il dato 'Phasing Out' aprire la "
                                      "finestra 'Allievi per Corso.' ")}));
}

bool AvvisoCostoOrarioZero() {
    return avviso(QStringLiteral("AllieviIscrizioni.CostoOrario <> 0"),
                  righeMessaggio(
                      {QStringLiteral("Tutti gli allievi appartenenti ai corsi rendicontati"),
                       QStringLiteral("della pratica selezionata risultano avere il dato costo orario a 0."), QString(),
                       QStringLiteral("Se si ritiene questa situazione come corretta, cliccare su 'Ok' per continuare, "
                                      "altrimenti cliccare su 'Annulla'.Per indicare il dato 'Costo Orario' aprire la "
                                      "finestra 'Allievi per Corso.' ")}));
}

void CompletaEsperienzeDocenti() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    for (const char* campo : {"EsperienzeProf1", "EsperienzeProf2", "EsperienzeProf3"}) {
        const QString colonna = QLatin1String(campo);
        db.execute(QStringLiteral("UPDATE DocentiAnagrafica SET ") + colonna + QStringLiteral(" = '' WHERE ") +
                       colonna + QStringLiteral(" IS NULL AND ") + docentiDellaPratica(),
                   kl::FailOnError);
    }
    transazione.commit();
}

QString AnomaliaTestiDocenti(RichiestaACapo richiesta) {
    std::vector<Docente> docenti;
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT CodFiscale, Cognome, Nome, TitoloStudio, EsperienzeProf1, EsperienzeProf2, "
                       "EsperienzeProf3 FROM DocentiAnagrafica WHERE ") +
        docentiDellaPratica());
    const auto testo = [&rs](const char* campo) {
        return CampoInStringa(rs->field(QLatin1String(campo)), QStringLiteral("str"));
    };
    for (; !rs->eof(); rs->moveNext())
        docenti.push_back({testo("CodFiscale"),
                           testo("Cognome"),
                           testo("Nome"),
                           testo("TitoloStudio"),
                           {testo("EsperienzeProf1"), testo("EsperienzeProf2"), testo("EsperienzeProf3")}});
    rs->close();

    const QString richiestaACapo =
        richiesta == RichiestaACapo::ComeCancelletto
            ? QStringLiteral(" Ricontrollare i dati dei docenti, eliminare i caratteri '#' e ritentare la stampa.")
            : QStringLiteral(
                  " Ricontrollare i dati dei docenti, eliminare i caratteri 'a capo' e ritentare la stampa.");
    const struct {
        QString intestazione;
        bool (*corrisponde)(const Docente&);
    } passi[] = {
        {QStringLiteral("Nella descrizione del TITOLO DI STUDIO dei docenti non è ammesso il carattere '#'. "
                        "Ricontrollare i dati dei docenti, eliminare i caratteri '#' e ritentare la stampa."),
         [](const Docente& d) { return conCancelletto(d.titolo); }},
        {QStringLiteral("Nella descrizione delle ESPERIENZE PROFESSIONALI dei docenti non è ammesso il carattere '#'. "
                        "Ricontrollare i dati dei docenti, eliminare i caratteri '#' e ritentare la stampa."),
         [](const Docente& d) { return unaEsperienza(d, conCancelletto); }},
        {QStringLiteral("Nella descrizione del TITOLO DI STUDIO dei docenti non è ammesso il carattere 'a capo' "
                        "(<Invio>).") +
             richiestaACapo,
         [](const Docente& d) { return conACapo(d.titolo); }},
        {QStringLiteral("Nella descrizione delle ESPERIENZE PROFESSIONALI dei docenti non è ammesso il carattere "
                        "'a capo' (<Invio>).") +
             richiestaACapo,
         [](const Docente& d) { return unaEsperienza(d, conACapo); }},
    };
    for (const auto& passo : passi) {
        const QString anomalia = elencoDocenti(docenti, passo.intestazione, passo.corrisponde);
        if (!anomalia.isEmpty()) return anomalia;
    }
    return {};
}

QString AnomaliaDocenzeIncomplete() {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT DocentiCorsi.IdAttivita, DocentiCorsi.CodFiscale FROM DocentiCorsi INNER JOIN Corsi ON "
                       "DocentiCorsi.IdAttivita = Corsi.IdAttivita WHERE ") +
        soloNumPratica() +
        QStringLiteral(" AND (DocentiCorsi.TipoDocente IS NULL OR DocentiCorsi.OreDocenza IS NULL OR "
                       "DocentiCorsi.CostoOrarioEuro IS NULL)"));
    QString righe;
    for (; !rs->eof(); rs->moveNext())
        righe += QStringLiteral("Corso: ") + CampoInStringa(rs->field(0), QStringLiteral("str")) +
                 QStringLiteral(" - docente: ") + CampoInStringa(rs->field(1), QStringLiteral("str")) + kACapo;
    rs->close();
    if (righe.isEmpty()) return {};
    return QStringLiteral(
               "I dati delle docenze non sono completi. Verificare Ore Docenza, Costo Orario e Tipo Docente per le "
               "seguenti docenze:") +
           kACapo + righe;
}

EsitoAllieviDocenti ControllaAllieviDocentiStampa() {
    using Esito = EsitoAllieviDocenti::Esito;
    const auto anomalia = [](const QString& testo) { return EsitoAllieviDocenti{Esito::Anomalia, testo}; };

    VerificaStrutturaProgettoStampa();
    if (QString testo = AnomaliaCorsiSenzaAllievi(); !testo.isEmpty()) return anomalia(testo);
    if (!g_RendicontoTrasmesso && (!AvvisoNessunUditore() || !AvvisoNessunPhasingOut() || !AvvisoCostoOrarioZero()))
        return {Esito::Interrotto, {}};
    PuntatoreAttesa();
    VerificaStrutturaProgettoStampa();
    if (QString testo = AnomaliaCorsiSenzaDocenti(); !testo.isEmpty()) return anomalia(testo);
    CompletaEsperienzeDocenti();
    if (QString testo = AnomaliaTestiDocenti(); !testo.isEmpty()) return anomalia(testo);
    if (QString testo = AnomaliaDocenzeIncomplete(); !testo.isEmpty()) return anomalia(testo);
    return {};
}
