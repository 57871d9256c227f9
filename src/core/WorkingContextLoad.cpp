#include "core/WorkingContextLoad.h"

#include "core/CertifiedDataInvalidation.h"
#include "core/DatabaseHandles.h"
#include "core/DossierActivityPredicates.h"
#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ReceiptsPathWindow.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "core/cFileINI.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace {

QString testo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

[[noreturn]] void nessunaPreselezione() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Nessuna preselezione impostata."),
                               QStringLiteral("Non è possibile utilizzare il programma")}),
               kl::vbCritical, QStringLiteral("Imposta Criteri"));
    kl::EndProgram();
}

// The year before the management year, "/", the year: "2012/2013".
void impostaAnnoGestioneEsteso() {
    const kl::Variant anno(g_AnnGest);
    if (kl::IsNumeric(anno)) {
        g_AnnGestEsteso = kl::CStr(kl::Variant(kl::CDbl(anno) - 1)) + QLatin1Char('/') + g_AnnGest;
        return;
    }
    kl::MsgBox(QStringLiteral("ANOMALIA: anno gestione non numerico! Contattare il servizio di assistenza V.M.T. "
                              "riportando questo messaggio"),
               kl::vbCritical, QStringLiteral("Imposta Preselezioni"));
}

// Steps 2 to 5 and 7: the context row itself. Its text columns must not be
// Null (94 for the caller); a missing currency is the euro.
void leggiImpostazioni(const kl::Recordset& rs) {
    g_AnnoSolare = kl::CStr(rs.field(QStringLiteral("AnnoSolare")));
    g_CodDiret = kl::CByte(rs.field(QStringLiteral("CodDiret")));
    g_AnnGest = kl::CStr(rs.field(QStringLiteral("AnnGest")));
    impostaAnnoGestioneEsteso();
    g_Quadrimestre = kl::CStr(rs.field(QStringLiteral("Quadrimestre")));
    g_QuadrimestreNum =
        g_Quadrimestre == QLatin1String("C") ? quint8(99) : kl::CByte(kl::Variant(kl::Val(g_Quadrimestre)));
    const kl::Variant valuta = rs.field(QStringLiteral("valuta"));
    g_Valuta = valuta.isNull() ? QStringLiteral("EURO") : kl::CStr(valuta);
}

void avvisaPercentualeDecurtazioneMancante() {
    kl::MsgBox(righeMessaggio({QStringLiteral("La tabella delle direttive non è aggiornata."),
                               QStringLiteral("Non è presente il valore relativo alla Percentuale di Decurtazione "
                                              "Allievi."),
                               QString(),
                               QStringLiteral("Occorre effettuare l'aggiornamento delle tabelle di decodifica"),
                               QStringLiteral("utilizzando l'opzione 'Aggiorna Base Dati' del menù principale.")}),
               kl::vbInformation, QStringLiteral("Tabella Direttiva non completa"));
    if (kl::rawCommandLine() == QLatin1String("DEBUG"))
        kl::MsgBox(righeMessaggio({QStringLiteral("Per poter procedere,"),
                                   QStringLiteral("ATTENZIONE che questo VIENE FATTO anche se non sono in DEBUG,"),
                                   QStringLiteral("utilizzo il vecchio valore (fisso) 20%")}));
}

void impostaDecurtazioneAllievi(const kl::Recordset& direttiva) {
    if (!valoreS(direttiva.field(QStringLiteral("DecurtazioneAllievi")))) {
        g_DecurtazioneAllievi = false;
        g_PercDecurtazioneAllievi = 0;
        return;
    }
    g_DecurtazioneAllievi = true;
    const double percentuale = CampoInNumero(direttiva.field(QStringLiteral("PercDecurtazioneAllievi")));
    if (percentuale != 0) {
        g_PercDecurtazioneAllievi = percentuale / 100;
        return;
    }
    avvisaPercentualeDecurtazioneMancante();
    g_PercDecurtazioneAllievi = 0.2;
}

// Step 9: the directive's attributes; a missing directive empties them but
// keeps the trainee deduction as it was.
void impostaAttributiDirettiva(const kl::Recordset& direttiva) {
    if (direttiva.eof()) {
        g_DescrDirettiva.clear();
        g_RAmmesso = false;
        g_StrutturaProgetto.clear();
        g_Decentrato.clear();
        g_Autocertificato.clear();
        g_RilevaAssunzioni.clear();
        return;
    }
    g_DescrDirettiva = testo(direttiva.field(QStringLiteral("Descrizione")));
    g_RAmmesso = valoreVero(direttiva.field(QStringLiteral("RAmmesso")));
    g_StrutturaProgetto = testo(direttiva.field(QStringLiteral("StrutturaProgetto")));
    g_Decentrato = testo(direttiva.field(QStringLiteral("Decentrato")));
    impostaDecurtazioneAllievi(direttiva);
    const bool gestisceCommittenti = valoreS(direttiva.field(QStringLiteral("GestioneCommittenti")));
    // A dossier without structured courses has nothing to self-certify.
    g_Autocertificato = gestisceCommittenti && PraticaSenzaCorsiStrutturati()
                            ? QStringLiteral("N")
                            : testo(direttiva.field(QStringLiteral("Autocertificato")));
    g_RilevaAssunzioni = testo(direttiva.field(QStringLiteral("RilevaAssunzioni")));
}

// Step 11: the dossier-level values of its first course.
void impostaDatiPratica() {
    const auto corso = snapshotLocale(QStringLiteral("SELECT * FROM Corsi WHERE ") + condizionePraticaCorrente());
    if (corso->eof()) {
        g_NumDetermina.clear();
        g_DataDetermina.clear();
        g_NumProtAtto.clear();
        g_DataProtAtto.clear();
        g_ProgrConvenzione = -1;
        g_Obiettivo.clear();
        g_ProvPratica.clear();
    } else {
        g_NumDetermina = testo(corso->field(QStringLiteral("NumDetermina")));
        g_DataDetermina = testo(corso->field(QStringLiteral("DataDetermina")));
        const kl::Variant numProtAtto = corso->field(QStringLiteral("NumProtAtto"));
        // Without the act's number its date means nothing.
        g_NumProtAtto = testo(numProtAtto);
        g_DataProtAtto = numProtAtto.isNull() ? QString() : testo(corso->field(QStringLiteral("DataProtAtto")));
        const kl::Variant progrConvenzione = corso->field(QStringLiteral("ProgrConvenzione"));
        g_ProgrConvenzione = progrConvenzione.isNull() ? qint16(-1) : kl::CInt(progrConvenzione);
        g_Obiettivo = QStringLiteral("03");
        g_ProvPratica = testo(corso->field(QStringLiteral("Prov_Pratica")));
    }
    corso->close();
    g_ConvenzioneRep = g_NumProtAtto;
}

bool esisteRigaRendiconto(const QString& NumPratica, const QString& condizione) {
    return contaRighe(QStringLiteral("SELECT NumPratica FROM Rendiconti WHERE NumPratica = ") + sqlTesto(NumPratica) +
                      QStringLiteral(" AND ") + condizione) > 0;
}

// Step 14: characteristics left over from activities no longer in the
// dossier.
void eliminaCaratteristicheOrfane() {
    const QString pratica = sqlTesto(g_NumPratica);
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("DELETE * FROM Caratteristiche WHERE NumPratica = ") + pratica +
                     QStringLiteral(" AND IdAttivita NOT IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                     pratica + QStringLiteral(")"),
                 kl::FailOnError);
}

}  // namespace

void ImpostaPreselezioni() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const auto impostazioni = db.openRecordset(QStringLiteral("Impostazioni"), kl::RecordsetType::Table);
    if (impostazioni->eof()) nessunaPreselezione();
    leggiImpostazioni(*impostazioni);

    const auto direttiva =
        snapshotLocale(QStringLiteral("SELECT * FROM Direttiva WHERE CodDiret = ") + QString::number(g_CodDiret) +
                       QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest));
    g_NumPratica = kl::CStr(impostazioni->field(QStringLiteral("NumPratica")));
    impostazioni->close();
    g_TipoAttRendiconto = RicavaTipoAttRendiconto();
    impostaAttributiDirettiva(*direttiva);
    direttiva->close();

    g_cFileINI.setSezione(QStringLiteral("DATABASE ESTERNI"));
    g_PathMdbVX7310 = g_cFileINI.Leggi(QStringLiteral("MDB_VX7310"), QString());
    g_Provenienza = QStringLiteral("ImpostaPreselez");
    // Returns only with a verified path (or ends the program).
    MostraFinestraPercorsoVX7310();

    impostaDatiPratica();
    g_DirettivaMultiop =
        contaRighe(QStringLiteral("SELECT CodDiret FROM DirettiveMultiop WHERE CodDiret = ") +
                   QString::number(g_CodDiret) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest)) > 0;
    g_RevisoreRichiesto = EsisteRichiestaRevisore(g_NumPratica);
    g_ConsuntivoStampato = EsisteConsuntivoStampato(g_NumPratica);
    g_ConsuntivoTrasmesso = EsisteConsuntivoTrasmesso(g_NumPratica);
    eliminaCaratteristicheOrfane();
    InvalidaRiconosciutoVersionePrecedente(g_NumPratica);
}

bool EsisteRichiestaRevisore(const QString& NumPratica) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT DataRichiestaRevisore FROM Rendiconti WHERE NumPratica = ") +
                                   sqlTesto(NumPratica) + QStringLiteral(" AND DataRichiestaRevisore IS NOT NULL"));
    const bool richiesta = !rs->eof() && !testo(rs->field(QStringLiteral("DataRichiestaRevisore"))).isEmpty();
    rs->close();
    return richiesta;
}

bool EsisteConsuntivoStampato(const QString& NumPratica) {
    return esisteRigaRendiconto(NumPratica, QStringLiteral("ConsuntivoStampato = 'S'"));
}

bool EsisteConsuntivoTrasmesso(const QString& NumPratica) {
    return esisteRigaRendiconto(NumPratica, QStringLiteral("ConsuntivoTrasmesso = 'S'"));
}
