#!/usr/bin/env bash
# Checks that scripts/where finds definitions and only definitions.
set -uo pipefail
where="$1"
failures=0

# expect NAME PATTERN: the output of `where NAME` matches PATTERN (grep -E).
expect() {
  local out
  out=$("$where" "$1" 2>&1)
  if ! grep -qE "$2" <<<"$out"; then
    echo "FAIL: where $1 should match '$2', printed:"; echo "$out"; failures=$((failures + 1))
  fi
}
# expect_not NAME PATTERN: no line of the output matches PATTERN.
expect_not() {
  local out
  out=$("$where" "$1" 2>&1)
  if grep -qE "$2" <<<"$out"; then
    echo "FAIL: where $1 should not match '$2', printed:"; echo "$out"; failures=$((failures + 1))
  fi
}

# In the program's own sources.
expect ChiudiCorsiPratica '^src/core/ActivityCounts\.cpp:[0-9]+: void ChiudiCorsiPratica\('
expect g_NumPratica '^src/core/Globals\.cpp:[0-9]+: QString g_NumPratica;'
expect Transaction '^src/platform/db/Transaction\.h:[0-9]+: class Transaction \{'
expect beginTrans '^src/platform/db/DbCore\.cpp:[0-9]+: void DbCore::beginTrans\(\)'
# Declarations, forward declarations and calls are not definitions.
expect_not raiseDbError 'DbErrors\.h|SqlRunner\.cpp'
expect_not DbCore 'class DbCore;'
expect_not g_NumPratica 'Globals\.h'

# Each procedure of the R/1 prints, the final-report load, the check
# lists, the registers and the section-1 windows is found, under
# its own name or through the list of names a shared routine serves: NAME and
# the place (file:line: text, as grep -E) `where NAME` prints among its lines.
while read -r name place; do
  [ -z "$name" ] && continue
  expect "$name" "$place"
done <<'TABLE'
ContaQuoteParteQuietanzate      ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: double ContaQuoteQuietanzate\(
ContaGiustificativiQuietanzati  ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: double ContaQuoteQuietanzate\(
StampaQuoteParteSez5C           ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: bool StampaSez5CQuoteParte\(
StampaQuoteParteAttivita        ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: bool StampaSez5CQuoteParte\(
StampaQuoteParteSez5CAssoc      ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: bool StampaSez5CAssociate\(
StampaRiepilogoQuoteParte       ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: void StampaContoEconomicoR1\(
StampaQuoteParteCIFSede         ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: void StampaQuoteCifSede\(
StampaQuotaCIFForfait           ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: void StampaSez5CCif\(
ChiudiPaginaSez5                ^src/r1print/current/Sez5CNotReported\.cpp:[0-9]+: void SaltoPaginaSez5\(
StampaFirmaFinePagina           ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: void StampaFirmaPiePagina\(
StampaIntestazioneSez1Attivita  ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: void StampaTestataSez1Attivita\(
StampaTestataPagina             ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: void StampaIntestazionePagina\(
StampaTitoloPagina              ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: void StampaIntestazionePagina\(
CorsoCapofila                   ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: bool ControllaStrutturaDirettiva\(
VerificaStampaValoreAtteso      ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: bool ControllaStrutturaDirettiva\(
CorsoConValoreAtteso            ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: bool ControllaStrutturaDirettiva\(
VerificaCorsoPerStruttura       ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: bool ControllaStrutturaDirettiva\(
SeparatoreSeValorizzato         ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: QString BarraSeValorizzato\(
StampaFirmeSoggetto             ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: void StampaFirmeSoggettoAttuatore\(
CalcolaXAllineato               ^src/r1print/kit/R1Grid\.cpp:[0-9]+: double StampaAllineato\(
NumeraPagina                    ^src/r1print/kit/R1PageEnd\.cpp:[0-9]+: void SaltoPagina\(
YRiga                           ^src/r1print/current/Sez1PageFlow\.h:[0-9]+: +double y = 0;
StampaPaginaSez2Esiti           ^src/r1print/current/Sez2ReportPages\.cpp:[0-9]+: void StampaUltimaPaginaSez2\(
StampaFirmaPiePaginaSez5A       ^src/r1print/current/Sez5ATraineeList\.cpp:[0-9]+: void StampaNotaOrePresenza\(
StampaFirmaPiePaginaSez5B       ^src/r1print/current/Sez5BTeacherList\.cpp:[0-9]+: void SaltoPaginaSez5B\(
StampaAttivitaNonRendicontate   ^src/r1print/oldm/Sez5Elenchi\.cpp:[0-9]+: void StampaSez5CNonRendicontate\(
MostraDatiPratica               ^src/r1print/current/windows/R1PrintWindow\.cpp:[0-9]+: void MostraCriteriSelezionatiR1\(
AggiornaEtichetteTestata        ^src/r1print/current/windows/R1PrintWindow\.cpp:[0-9]+: void MostraCriteriSelezionatiR1\(
StampaModuloVuotoWord           ^src/r1print/oldp/windows/StRendiconti_P\.cpp:[0-9]+: void StRendiconti_P::stampaModuloVuoto\(
RicavaIdCorsoPrincipale         ^src/r1print/rev2/DatiIntestazioneII\.cpp:[0-9]+: kl::Variant RecuperaIdCorsoPrincipale\(
StampaQuoteParte                ^src/r1print/rev2/p/QuoteParteIIP\.cpp:[0-9]+: void StampaQuoteParteSez5C\(
CompletaConZero                 ^src/consuntivo/Sez1HeaderRules\.cpp:[0-9]+: QString FormattaDueCifre\(
SommaCampiNonNulli              ^src/consuntivo/Sez1HeaderRules\.cpp:[0-9]+: qint32 SommaAllievi\(
CalcolaTotaliSpese              ^src/consuntivo/Sez1StatementCopies\.cpp:[0-9]+: double TotaleSpeseAttivita\(
CalcolaTotaleSpese              ^src/consuntivo/Sez1StatementCopies\.cpp:[0-9]+: double TotaleSpeseAttivita\(
CalcolaRiconosciutoRealizzazione ^src/receipts/RealisationPercentages\.cpp:[0-9]+: double RiconosciutoRealizzazione\(
SalvaSpeseConsuntivo            ^src/consuntivo/Sez1FinalTables\.cpp:[0-9]+: void SalvaConsuntivi\(
SalvaSpeseRiconosciuto          ^src/consuntivo/Sez1FinalTables\.cpp:[0-9]+: void SalvaRiconosciuti\(
CalcolaProgrGiustificativo      ^src/maintenance/closing/ReceiptsLoad\.cpp:[0-9]+: QString ViduvProgrGiustificativo\(
ImpostaCostoIndirettoFunzionamento ^src/maintenance/closing/ReceiptAvailability\.cpp:[0-9]+: bool AggiornaCostoIndirettoFunzionamento\(
AggiornaGiust000000Annualita    ^src/maintenance/closing/ReceiptAvailability\.cpp:[0-9]+: void AllineaGiustificativiCIF\(
EliminaQuoteParteCorsiPratica   ^src/maintenance/closing/ClosingDownloadSteps\.cpp:[0-9]+: bool CancellaQuoteParteDPS99\(
ImpostaLarghezzeColonne         ^src/checklists/windows/CheckList\.cpp:[0-9]+: +const QList<int>& larghezze = LarghezzeGrigliaVoci\(\);
ControllaVoce                   ^src/checklists/CheckItemEntry\.cpp:[0-9]+: QString MotivoRifiutoVoce\(
AggiornaSituazionePratica       ^src/checklists/windows/CheckList\.cpp:[0-9]+: void CheckList::aggiornaSituazionePratica\(
CaricaDatiAllievo               ^src/registers/windows/AllAnagrafe\.cpp:[0-9]+: void AllAnagrafe::CaricaDati\(
CaricaDatiDocente               ^src/registers/windows/DocAnagrafe\.cpp:[0-9]+: void DocAnagrafe::CaricaDati\(
AllievoNonIscritto              ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::NonIscritto\(
DocenteNonAssociato             ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::NonIscritto\(
InserisciAllievo                ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::Inserisci\(
InserisciDocente                ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::Inserisci\(
InserisciRevisore               ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::Inserisci\(
RegistraAllievo                 ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::Registra\(
RegistraDocente                 ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::Registra\(
SalvaRevisore                   ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::Registra\(
NavigaAllievi                   ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: void SchedaRegistro::Naviga\(
NavigaDocenti                   ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: void SchedaRegistro::Naviga\(
CalcolaProgressivoViduvAllievo  ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: QString SchedaRegistro::ProgressivoNuovo\(
CalcolaProgressivoViduvDocente  ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: QString SchedaRegistro::ProgressivoNuovo\(
AggiornaNavigazione             ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: void SchedaRegistro::ImpostaPulsantiNavigazione\(
IdPrimoRevisore                 ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: QString SchedaRegistro::codiceRiga\(
NascondiSuggerimenti            ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: void SchedaRegistro::NascondiEtichette\(
SchedaInvariata                 ^src/registers/windows/SchedaRegistro\.cpp:[0-9]+: bool SchedaRegistro::ControllaModifiche\(
PulisciDatiRevisore             ^src/registers/windows/CampiRevisore\.cpp:[0-9]+: void PulisciCampiRevisore\(
PrimoValore                     ^src/registers/ScambioDocentiCorsi\.cpp:[0-9]+: Corso Importazione::corso\(
EsisteRecord                    ^src/registers/ScambioAnagrafiche\.cpp:[0-9]+: +bool esiste\(
ElaboraRigaDocCorsi             ^src/registers/ScambioDocentiCorsi\.cpp:[0-9]+: +return CaricaFileScambio\(QStringLiteral\("DocCorsiExt"\)
IncrementaPrgBar                ^src/maintenance/redownload/TransmittedConsuntivoDownload\.cpp:[0-9]+: void avanza\(
CaricaGiustifR140               ^src/maintenance/redownload/R140ReceiptFiles\.cpp:[0-9]+: OpzioniGiustificativi OpzioniGiustificativiR140\(
CaricaQuoteParteR140            ^src/maintenance/redownload/R140ReceiptFiles\.cpp:[0-9]+: OpzioniQuoteParte OpzioniQuoteParteR140\(
CaricaCifR140                   ^src/maintenance/redownload/R140ReceiptFiles\.cpp:[0-9]+: OpzioniCif OpzioniCifR140\(
SalvaDatiAllievo                ^src/registers/windows/AllAnagrafe\.cpp:[0-9]+: bool AllAnagrafe::SalvaDati\(
SalvaDatiDocente                ^src/registers/windows/DocAnagrafe\.cpp:[0-9]+: bool DocAnagrafe::SalvaDati\(
CaricaGriglieAllieviCorso       ^src/registers/windows/PersoneCorso\.cpp:[0-9]+: void PersoneCorso::CaricaGriglie\(
CaricaGriglieDocentiCorso       ^src/registers/windows/PersoneCorso\.cpp:[0-9]+: void PersoneCorso::CaricaGriglie\(
MostraOrePianoApprendista       ^src/registers/courses/windows/AllCorsDettagli\.cpp:[0-9]+: +if \(CorsoPrincipaleConAccorpati\(g_IdAttivita\)
MostraRevisore                  ^src/registers/windows/RevAnagrafe\.cpp:[0-9]+: void RevAnagrafe::CaricaDati\(
AbilitaCampi                    ^src/registers/windows/RevAnagrafe\.cpp:[0-9]+: void RevAnagrafe::AbilitaDatiAnagrafici\(
VerificaDatiRevisore            ^src/registers/windows/RevAnagrafe\.cpp:[0-9]+: bool RevAnagrafe::VerificaDati\(
ConvertiDataFormatoSistema      ^src/core/ReplyFields\.cpp:[0-9]+: CampoLetto<QDate> DataDiRisposta\(
AttivitaTutteRendicontateCommittenti ^src/core/FinalReportState\.cpp:[0-9]+: bool AttivitaNonRendicontateCommittenti\(
VerificaSottoVociSpesa          ^src/core/ReportPrinting\.cpp:[0-9]+: bool EsistonoSottoVociAutoassociate\(
ConvertiNullInVuoto             ^src/core/ValueConversions\.cpp:[0-9]+: QString ValoreInStringa\(
CampoInTesto                    ^src/core/ValueConversions\.cpp:[0-9]+: QString ValoreInStringa\(
NullInVuoto                     ^src/r1print/oldm/RendicontiPrimitives\.cpp:[0-9]+: QString NullInStringa\(
ContaAttivitaCertificate        ^src/r1print/oldm/RendicontiPrimitives\.cpp:[0-9]+: bool NessunCorsoCertificato\(
CaricaDatiTestata               ^src/r1print/oldm/DatiRendiconto\.cpp:[0-9]+: void CaricaDatiRendiconto\(
CaricaDatiTestata               ^src/r1print/p/windows/StRendiconti_P_NEW\.cpp:[0-9]+: void StRendiconti_P_NEW::caricaDatiIntestazione\(
IntestazioneSez1Attivita        ^src/r1print/oldp/ElementiSez1\.cpp:[0-9]+: void StampaIntestazioneAttivita\(
CalcolaXAllineata               ^src/r1print/kit/R1Grid\.cpp:[0-9]+: double StampaAllineato\(
StampaTestoAllineato            ^src/r1print/kit/R1Grid\.cpp:[0-9]+: double StampaAllineato\(
CalcolaPosizioneAllineata       ^src/r1print/kit/R1Grid\.cpp:[0-9]+: double StampaAllineato\(
NuovaPaginaSez1                 ^src/r1print/kit/R1PageEnd\.cpp:[0-9]+: void SaltoPagina\(
StampaNumeroPagina              ^src/r1print/kit/R1PageEnd\.cpp:[0-9]+: void StampaPiedePaginaSpostato\(
StampaTestata                   ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: void StampaIntestazionePagina\(
StampaLineaFirma                ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: void StampaFirmaPiePagina\(
ScegliSeparatoreBarra           ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: QString BarraSeValorizzato\(
RicavaSeparatore                ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: QString BarraSeValorizzato\(
LeggiDescrizioneTipoDocenti     ^src/r1print/kit/R1PagePrimitives\.cpp:[0-9]+: QString DescrizioneTipoDocentiPlurale\(
VerificaAccorpamento            ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: bool ControllaStrutturaDirettiva\(
StampaIntestazioneAttivitaSez1  ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: void StampaTestataSez1Attivita\(
StampaIntestazioneSez1          ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: void StampaTestataSez1Attivita\(
StampaIntestazioneSez1Intervento ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: void StampaTestataSez1Intervento\(
StampaIntestazioneInterventoSez1 ^src/r1print/kit/R1Sez1Furniture\.cpp:[0-9]+: void StampaTestataSez1Intervento\(
ControlloFinePaginaSez1         ^src/r1print/current/Sez1PageFlow\.cpp:[0-9]+: bool saltoSeFondoSez1\(
MancanoCorsiRendicontati        ^src/r1print/current/ReportedActivityChecks\.cpp:[0-9]+: bool NessunaAttivitaRendicontata\(
PraticaSenzaCorsiRendicontati   ^src/r1print/current/ReportedActivityChecks\.cpp:[0-9]+: bool NessunaAttivitaRendicontata\(
MancanoCorsiCertificati         ^src/r1print/current/ReportedActivityChecks\.cpp:[0-9]+: bool NessunaAttivitaCertificata\(
PraticaSenzaCorsiCertificati    ^src/r1print/current/ReportedActivityChecks\.cpp:[0-9]+: bool NessunaAttivitaCertificata\(
StampaTitoliOre                 ^src/r1print/p/Sez1Tables\.cpp:[0-9]+: void StampaTabellaOre\(
StampaTitoliAllievi             ^src/r1print/p/Sez1Tables\.cpp:[0-9]+: void StampaTabellaAllievi\(
StampaIntestazioneMaschiFemmine ^src/r1print/p/Sez1Tables\.cpp:[0-9]+: void StampaTabellaAllievi\(
StampaModelloVuoto              ^src/r1print/p/windows/StRendiconti_P_NEW\.cpp:[0-9]+: void StRendiconti_P_NEW::stampaModuloVuoto\(
StampaFirmaFinePaginaSez5B      ^src/r1print/current/Sez5BTeacherList\.cpp:[0-9]+: void SaltoPaginaSez5B\(
StampaReportQuoteParte          ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: bool StampaReportSez5C\(
StampaCIFAnnualita              ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: void StampaQuoteCifSede\(
StampaCIFForfait                ^src/r1print/current/Sez5CReports\.cpp:[0-9]+: void StampaSez5CCif\(
TABLE

# A window and its controls, in a folder of its own.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/menu/windows" "$root/build/src/menu/windows"
cat > "$root/src/menu/windows/Main.ui" <<'UI'
<ui version="4.0">
 <class>Main</class>
 <widget class="QDialog" name="Main">
  <widget class="QPushButton" name="cmdOk">
   <property name="text"><string>cmdOk</string></property>
  </widget>
 </widget>
</ui>
UI
cat > "$root/src/menu/windows/Main.h" <<'H'
class Main : public QDialog {
    void cmdOk_Click();
    int count() const { return count_; }
};
H
cp "$root/src/menu/windows/Main.ui" "$root/build/src/menu/windows/Main.ui"
out=$(WHERE_ROOT="$root" "$where" cmdOk)
if [ "$out" != 'src/menu/windows/Main.ui:4:   <widget class="QPushButton" name="cmdOk">' ]; then
  echo "FAIL: where cmdOk printed:"; echo "$out"; failures=$((failures + 1))
fi
out=$(WHERE_ROOT="$root" "$where" main)  # letter case ignored when nothing matches exactly
if ! grep -q '^src/menu/windows/Main.h:1: class Main' <<<"$out"; then
  echo "FAIL: where main printed:"; echo "$out"; failures=$((failures + 1))
fi
out=$(WHERE_ROOT="$root" "$where" count)
if [ "$out" != 'src/menu/windows/Main.h:3:     int count() const { return count_; }' ]; then
  echo "FAIL: where count printed:"; echo "$out"; failures=$((failures + 1))
fi
# The list of names a routine serves: the first line below it that is
# neither blank nor a comment, a routine's definition or a step inside one.
cat > "$root/src/menu/Condivisa.cpp" <<'CPP'
// The shared routine.
// serves: StampaUno, StampaDue
// serves: StampaTre

int condivisa(int x) {
    int y = x;
    // serves: PassoLocale
    y += 1;
    return y;  // serves: NonUnaLista
}
CPP
for served in StampaUno StampaDue StampaTre stampadue; do
  out=$(WHERE_ROOT="$root" "$where" "$served")
  if [ "$out" != 'src/menu/Condivisa.cpp:5: int condivisa(int x) {' ]; then
    echo "FAIL: where $served printed:"; echo "$out"; failures=$((failures + 1))
  fi
done
out=$(WHERE_ROOT="$root" "$where" PassoLocale)
if [ "$out" != 'src/menu/Condivisa.cpp:8:     y += 1;' ]; then
  echo "FAIL: where PassoLocale printed:"; echo "$out"; failures=$((failures + 1))
fi
for unlisted in Stampa NonUnaLista shared; do
  if WHERE_ROOT="$root" "$where" "$unlisted" >/dev/null 2>&1; then
    echo "FAIL: where $unlisted found a name no list serves"; failures=$((failures + 1))
  fi
done
if WHERE_ROOT="$root" "$where" cmdOk_Click >/dev/null 2>&1; then
  echo "FAIL: a declaration was taken for a definition"; failures=$((failures + 1))
fi

if ((failures)); then exit 1; fi
echo "scripts/where: all checks passed"
