#include "rendiconto/auditor/ConsuntivoDeclarationTemplate.h"

#include "rendiconto/auditor/ConsuntivoDeclarationData.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "core/ProgramFolder.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/TemplateDocument.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

void Compila(kl::TemplateDocument& documento, const QString& Valore, const QString& Identificatore,
             const QString& ext_Font, qint16 ext_Dim, qint16 Grassetto, qint16 Bordato) {
    (void)ext_Font;
    (void)ext_Dim;
    (void)Bordato;
    kl::ReplacementFormat formato;
    if (Grassetto != 0) formato.bold = true;
    documento.replace(Identificatore, Valore, formato);
}

QList<TagDichiarazione> TagDichiarazioneConsuntivo(const DatiDichiarazioneConsuntivo& d) {
    QList<TagDichiarazione> tag = {
        {QStringLiteral("<tagTipoStampa>"), d.TipoStampaConsuntivo},
        {QStringLiteral("<tagAttuatore>"), d.Attuatore},
        {QStringLiteral("<tagCodOper>"), d.CodOper},
        {QStringLiteral("<tagNumDet>"), d.NumDet},
        {QStringLiteral("<tagDetDel>"), d.DetDel},
        {QStringLiteral("<tagAnnoGest>"), d.AnnoGest},
        {QStringLiteral("<tagComplessivoEuro>"), d.ComplessivoEuro},
        {QStringLiteral("<tagIndirizzo>"), d.Indirizzo},
        {QStringLiteral("<tagTel>"), d.Tel},
        {QStringLiteral("<tagFax>"), d.Fax},
        {QStringLiteral("<tagPersonaContatto>"), d.PersonaContatto},
        {QStringLiteral("<tagDirettiva>"), d.DirettivaAnno},
        {QStringLiteral("<tagPratica>"), d.Pratica},
        {QStringLiteral("<tagCprev>"), d.Cprev},
        {QStringLiteral("<tagCattivati>"), d.Cattivati},
        {QStringLiteral("<tagCconclusi>"), d.Cconclusi},
    };
    // The labels, column by column ("18", "rdt", "40"), then each column's
    // amounts and total.
    const QString colonne[] = {QStringLiteral("18"), QStringLiteral("rdt"), QStringLiteral("40")};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 3; ++v)
            tag.append({QStringLiteral("<tag%1%2>").arg(v + 1).arg(colonne[c]), d.colonne[c].voci[v].Etichetta});
    const QString importi[][4] = {
        {QStringLiteral("<tagSpeseGen18>"), QStringLiteral("<tagSpeseAll18>"), QStringLiteral("<tagContrPriv18>"),
         QStringLiteral("<tagTot18>")},
        {QStringLiteral("<tagSpeseGenRdt>"), QStringLiteral("<tagSpeseAllRdt>"), QStringLiteral("<tagContrPrivRdt>"),
         QStringLiteral("<tagTotRdt>")},
        {QStringLiteral("<tagSpeseGen40>"), QStringLiteral("<tagSpeseAll40>"), QStringLiteral("<tagContrPriv40>"),
         QStringLiteral("<tagTot40>")},
    };
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 3; ++v) tag.append({importi[c][v], d.colonne[c].voci[v].Importo});
        tag.append({importi[c][3], d.colonne[c].Totale});
    }
    tag.append({QStringLiteral("<tagData>"), QString()});
    tag.append({QStringLiteral("<tagVersione>"), d.VersioneProgramma});
    return tag;
}

void StampaDichiarazioneConsuntivoWord(const QString& TipoStampaConsuntivo) {
    const std::optional<DatiDichiarazioneConsuntivo> raccolti =
        RaccogliDatiDichiarazioneConsuntivo(TipoStampaConsuntivo);
    if (!raccolti) return;
    const DatiDichiarazioneConsuntivo& dati = *raccolti;
    PuntatoreAttesa();
    try {
        kl::TemplateDocument documento =
            kl::TemplateDocument::open(kl::inProgramFolder(QStringLiteral("ModelloR1-Consuntivo.dat")));
        for (const TagDichiarazione& t : TagDichiarazioneConsuntivo(dati))
            Compila(documento, t.valore, t.tag, QStringLiteral("Arial"), 10, 0, 0);
        if (g_ModoEsecuzione == QLatin1String("DEBUG"))
            documento.saveAs(kl::inProgramFolder(QStringLiteral("Prova.doc")));
        else
            documento.print(kl::printer());
    } catch (...) {
        PuntatoreNormale();
        throw;
    }
    PuntatoreNormale();
    kl::DoEvents();
    kl::MsgBox(QStringLiteral("Processo di stampa completato."));
}
