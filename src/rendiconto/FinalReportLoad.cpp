#include "rendiconto/FinalReportLoad.h"

#include "core/Globals.h"
#include "maintenance/AdmittedTrainees.h"
#include "maintenance/MacroCourseRepairs.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/ActivityCharacteristics.h"
#include "rendiconto/AttendanceHours.h"
#include "rendiconto/ClientCompanyReload.h"
#include "rendiconto/CourseCodes.h"
#include "rendiconto/CourseReload.h"
#include "rendiconto/EnrolmentChangeList.h"
#include "rendiconto/EnrolmentCompanies.h"
#include "rendiconto/EnrolmentReload.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/InterventionDates.h"
#include "rendiconto/LoadUnit.h"
#include "rendiconto/RendicontoGlobals.h"
#include "rendiconto/TeacherReload.h"
#include "rendiconto/TraineeReload.h"

using rendiconto::Spostamento;
using rendiconto::UnitaCaricamento;

namespace {

// Each file to the folder, its extension replaced.
QList<Spostamento> verso(const char* cartella, const QStringList& file, const char* estensione) {
    QList<Spostamento> spostamenti;
    for (const QString& f : file)
        spostamenti << Spostamento{f, QLatin1String(cartella) + u'\\' + f.left(f.lastIndexOf(u'.')) +
                                          QLatin1String(estensione)};
    return spostamenti;
}

const QString kRenCorsi = QStringLiteral("RenCorsi.tx1");
const QString kRenAnag = QStringLiteral("RenAnag.tx1");
const QString kRenIscri = QStringLiteral("RenIscri.tx1");
const QString kRenIscriAZ = QStringLiteral("RenIscriAZ.tx1");
const QString kRenCodiceCUP = QStringLiteral("RenCodiceCUP.tx1");
const QString kRenDocenti = QStringLiteral("RenDOCENTI.tx1");
const QString kRenDocenze = QStringLiteral("RenDOCENZE.tx1");
const QString kOrePresenza = QStringLiteral("OrePresenzaModuli.tx1");
const QString kCodPercorso = QStringLiteral("CorsiCodPercorso.txt");
const QString kAziendeCorsi = QStringLiteral("AziendeCorsi.txt");
const QString kCaratteristiche = QStringLiteral("Caratteristiche.txt");
const QString kVerbali = QStringLiteral("Verbali.txt");

bool docenti(ContestoCaricamentoRend& c) {
    return CaricaDocentiR140(c, kRenDocenti, QStringLiteral("DocentiAnagrafica")) &&
           CaricaDocenzeR140(c, kRenDocenze, QStringLiteral("DocentiCorsi"));
}

// Steps whose own errors are reported by them and never stop the unit.
bool senzaEsito(void (*passo)()) {
    passo();
    return true;
}

bool passiCompleti(ContestoCaricamentoRend& c) {
    const auto file = [](const char* nome) { return rendiconto::fileProgramma(QLatin1String(nome)); };
    return AggiornaCorsi(c) && AggiornaDateInt(c) && CaricaAnag(c) && AggiornaCorsiCodPercorso(c) &&
           AggAziendeCorsi(c, file("aziendecorsi.txt"), QStringLiteral("AziendeCorsi")) &&
           AggCaratteristiche(c, file("caratteristiche.txt"), QStringLiteral("Caratteristiche")) &&
           AggVerbali(c, file("verbali.txt"), QStringLiteral("Verbali")) && CancellaIscri(c) && CaricaIscri(c) &&
           AggiornaCodiceCUP(c) && CaricaOrePresenzaModuli(c) && CaricaIscriAzi(c) &&
           senzaEsito(ImpostaAllieviAmmessi) && docenti(c);
}

bool passiRidotti(ContestoCaricamentoRend& c) {
    return AggiornaCorsi(c) && AggiornaDateInt(c) && CaricaAnag(c) && CancellaIscri(c) && CaricaIscri(c) &&
           AggiornaCodiceCUP(c) && CaricaOrePresenzaModuli(c) && senzaEsito(CorreggiFalsiAccorpati) && docenti(c);
}

bool passiMinimi(ContestoCaricamentoRend& c) {
    return AggiornaCorsi(c) && AggiornaDateInt(c) && CaricaAnag(c) && CancellaIscri(c) && CaricaIscri(c) &&
           CaricaOrePresenzaModuli(c) && senzaEsito(CorreggiFalsiAccorpati);
}

bool passiAllieviEdIscrizioni(ContestoCaricamentoRend& c) {
    CreaTempIscriPraticaOre();
    g_ElencoAllieviNuovi.clear();
    if (!CaricaAnagAllievi(c)) return false;
    g_ElencoIscrizioniVariate.clear();
    if (!CaricaStringaIscriPiu(c)) return false;
    CreaTempIscriPratica();
    if (!CancellaIscriAllievi(c) || !CaricaIscri(c) || !CaricaStringaIscriMeno(c)) return false;
    RipristinaCostoOrario();
    EliminaTempIscriPratica();
    return CaricaIscriAzi(c) && CaricaOrePresenzaModuli(c);
}

// The dossiers met already transmitted, told once each after the load.
void avvisaPraticheGiaTrasmesse(const ContestoCaricamentoRend& c) {
    for (const QString& pratica : c.PraticheGiaTrasmesse)
        kl::MsgBox(QStringLiteral("La pratica ") + pratica +
                       QStringLiteral(" è già stata trasmessa: i dati delle sue attività non sono stati aggiornati."),
                   kl::vbInformation, QStringLiteral("CARICATX1 RENDICONTO"));
}

bool carica(FinestraRendiconti& finestra, const UnitaCaricamento& unita) {
    finestra.caricamento().PraticheGiaTrasmesse.clear();
    if (!rendiconto::caricaInUnita(finestra, unita)) return false;
    avvisaPraticheGiaTrasmesse(finestra.caricamento());
    return true;
}

}  // namespace

bool CaricaFileRendiconto(FinestraRendiconti& finestra) {
    return carica(finestra,
                  {QStringLiteral("CaricaFileRendiconto"),
                   {kRenCorsi, kRenAnag, kRenIscri, kCodPercorso, kAziendeCorsi, kCaratteristiche, kVerbali},
                   passiCompleti,
                   verso("CARICATI",
                         {kRenCorsi, kRenAnag, kRenIscri, kRenIscriAZ, kCodPercorso, kAziendeCorsi, kCaratteristiche,
                          kVerbali, kRenDocenti, kRenDocenze, kRenCodiceCUP},
                         ".car"),
                   verso("BAD",
                         {kRenCorsi, kRenAnag, kRenIscri, kCodPercorso, kAziendeCorsi, kCaratteristiche, kVerbali},
                         ".bad") +
                       verso("CARICATI", {kRenDocenti, kRenDocenze}, ".bad")});
}

bool CaricaFileRendicontoRidotto(FinestraRendiconti& finestra) {
    return carica(finestra,
                  {QStringLiteral("CaricaFileRendicontoRidotto"),
                   {kRenCorsi, kRenAnag, kRenIscri},
                   passiRidotti,
                   verso("CARICATI", {kRenCorsi, kRenAnag, kRenIscri, kRenDocenti, kRenDocenze, kRenCodiceCUP}, ".car"),
                   verso("BAD", {kRenCorsi, kRenAnag, kRenIscri}, ".bad") +
                       verso("CARICATI", {kRenDocenti, kRenDocenze, kRenCodiceCUP}, ".bad")});
}

bool CaricaFileRendicontoMinimo(FinestraRendiconti& finestra) {
    return carica(finestra, {QStringLiteral("CaricaFileRendicontoMinimo"),
                             {kRenCorsi, kRenAnag, kRenIscri},
                             passiMinimi,
                             verso("CARICATI", {kRenCorsi, kRenAnag, kRenIscri}, ".car"),
                             verso("BAD", {kRenCorsi, kRenAnag, kRenIscri}, ".bad")});
}

bool CaricaFileAllieviEdIscrizioni(FinestraRendiconti& finestra) {
    const bool caricato =
        rendiconto::caricaInUnita(finestra,
                                  {QStringLiteral("CaricaFileAllieviEdIscrizioni"),
                                   {kRenIscri, kRenAnag},
                                   passiAllieviEdIscrizioni,
                                   verso("CARICATI", {kRenAnag, kRenIscri, kOrePresenza, kRenIscriAZ}, ".car"),
                                   verso("BAD", {kRenAnag, kRenIscri}, ".bad")});
    if (caricato && !VerificaAziendeAllievi(g_NumPratica))
        kl::MsgBox(
            QStringLiteral("La situazione delle aziende associate agli allievi è variata, alcune aziende "
                           "collegate non sono presenti nella base dati."));
    return caricato;
}
