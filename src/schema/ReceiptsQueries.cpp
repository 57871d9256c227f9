// Stored queries of the sibling receipts database TenutaDoc.mdb that this
// program reads, in the original engine's dialect.

#include "schema/SchemaDefs.h"

namespace kl::schema {

namespace {

// One row per quote share with its receipt, item, sub-item and course. The
// quote-share window binds its grid to it by column position (GrupOpe 0,
// CodVoceSpesa 4, CodSottoVoceSpesa 5, SottoVociSpesa.Descrizione 6,
// DocumentoVidimato 9, TotDocumentiCif 10, CodGiustificativo 37); columns
// read by name only come after those. Every
// share is listed, also when its receipt or course is missing. The
// associated-items variant reads the work copy under the same name, so that
// both give the same columns.
QString riepilogo(const QString& shares) {
    QString sql = QStringLiteral(
        "SELECT GiustifCorsi.GrupOpe, GiustifCorsi.Operatore, GiustifCorsi.ProgrGiustificativo, "
        "GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, GiustifCorsi.CodSottoVoceSpesa, "
        "SottoVociSpesa.Descrizione, GiustifCorsi.QuotaParteEuro, GiustifCorsi.RiconosciutoQuotaParte, "
        "ElencoGiustif.DocumentoVidimato, GiustifCorsi.TotDocumentiCif, VociSpesa.Descrizione, "
        "GiustifCorsi.AnnualitaCIF, ElencoGiustif.TipoGiustif, QryTipoGiustificativi.Descrizione, "
        "ElencoGiustif.Descrizione AS Descr, ElencoGiustif.NumFattura, ElencoGiustif.Data, "
        "ElencoGiustif.Riferimento, ElencoGiustif.DataQuietanza, ElencoGiustif.ImponibileTotEuro, "
        "ElencoGiustif.IVATotEuro, ElencoGiustif.AltriOneriEuro, ElencoGiustif.ImportoTotaleEuro, "
        "TipoPagamento.DesPagStampa, ElencoGiustif.PartnerCodFiscale, ElencoGiustif.PartnerDenom, "
        "GiustifCorsi.QPdelegata, ElencoGiustif.Ammissibile, ElencoGiustif.AmmissibileNote, "
        "ElencoGiustif.Verificato, Corsi.IdCorsoPrincipale, Corsi.ProgrAttivita, Corsi.AnnoInizio, "
        "Corsi.ProgrAccorp, Corsi.DenCorso, Corsi.NumPratica, GiustifCorsi.CodGiustificativo, "
        "Corsi.NumDetermina, Corsi.DataDetermina, Corsi.CodDiret, Corsi.AnnGest, GiustifCorsi.QuotaParte, "
        "ElencoGiustif.Riferimento_CodFisc, ElencoGiustif.ImportoTotale, ElencoGiustif.CostoIndirettoFunzionamento, "
        "Corsi.TipoAttivita, Corsi.IdCorsoPadre "
        "FROM (((((%1 LEFT JOIN ElencoGiustif ON (GiustifCorsi.GrupOpe = ElencoGiustif.GrupOpe) "
        "AND (GiustifCorsi.Operatore = ElencoGiustif.Operatore) "
        "AND (GiustifCorsi.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo) "
        "AND (GiustifCorsi.AnnualitaCIF = ElencoGiustif.AnnualitaCif)) "
        "LEFT JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita) "
        "LEFT JOIN VociSpesa ON GiustifCorsi.CodVoceSpesa = VociSpesa.CodVoceSpesa) "
        "LEFT JOIN SottoVociSpesa ON (GiustifCorsi.CodVoceSpesa = SottoVociSpesa.CodVoceSpesa) "
        "AND (GiustifCorsi.CodSottoVoceSpesa = SottoVociSpesa.CodSottoVoceSpesa)) "
        "LEFT JOIN QryTipoGiustificativi ON ElencoGiustif.TipoGiustif = QryTipoGiustificativi.TipoGiustif) "
        "LEFT JOIN TipoPagamento ON ElencoGiustif.CodPag = TipoPagamento.CodPag;");
    return sql.arg(shares);
}

QueryDef qryTipoGiustificativi() {
    return {"QryTipoGiustificativi",
            QStringLiteral("SELECT TipoGiustificativi.TipoGiustif, TipoGiustificativi.Descrizione "
                           "FROM TipoGiustificativi;")};
}

QueryDef qryRiepilogo() { return {"QryRiepilogo", riepilogo(QStringLiteral("GiustifCorsi"))}; }

QueryDef qryRiepilogoAssoc() {
    return {"QryRiepilogoAssoc", riepilogo(QStringLiteral("GiustifCorsiAssoc AS GiustifCorsi"))};
}

// CIF shares charged to the seat, with their receipt and the item names.
QueryDef qryRiepilogoCifSede() {
    return {"QryRiepilogoCIFSede",
            QStringLiteral(
                "SELECT GiustifSede.GrupOpe, GiustifSede.Operatore, GiustifSede.ProgrGiustificativo, "
                "GiustifSede.AnnualitaCif, GiustifSede.CodVoceSpesa, GiustifSede.CodSottoVoceSpesa, "
                "GiustifSede.QuotaParteEuro, ElencoGiustif.TipoGiustif, ElencoGiustif.DataQuietanza, "
                "VociSpesa.Descrizione, SottoVociSpesa.Descrizione "
                "FROM ((GiustifSede LEFT JOIN ElencoGiustif ON (GiustifSede.GrupOpe = ElencoGiustif.GrupOpe) "
                "AND (GiustifSede.Operatore = ElencoGiustif.Operatore) "
                "AND (GiustifSede.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo)) "
                "LEFT JOIN VociSpesa ON GiustifSede.CodVoceSpesa = VociSpesa.CodVoceSpesa) "
                "LEFT JOIN SottoVociSpesa ON (GiustifSede.CodVoceSpesa = SottoVociSpesa.CodVoceSpesa) "
                "AND (GiustifSede.CodSottoVoceSpesa = SottoVociSpesa.CodSottoVoceSpesa);")};
}

// Sub-totals by expense item and sub-item with the sub-item description,
// in lire (SubTotaleQP) and euro (SubTotaleQPEuro), from two sources that
// their readers tell apart by IdAttivita:
//  - Null: the rows of the work table SubTotaliQP, the CIF sub-totals of
//    one annuality that the print of the CIF quote shares has computed
//    (with IdPostazione and TotaleAnnualita);
//  - an activity: the quote shares charged to it, paid or not, credit notes
//    (TipoGiustif 4) subtracted, for the quote-share window's grid.
QueryDef qrySubTotaliQp() {
    return {"QrySubTotaliQP",
            QStringLiteral(
                "SELECT SubTotaliQP.CodVoceSpesa, SubTotaliQP.CodSottoVoceSpesa, SottoVociSpesa.Descrizione, "
                "SubTotaliQP.SubTotaleQP, SubTotaliQP.SubTotaleQPEuro, SubTotaliQP.IdPostazione, "
                "SubTotaliQP.TotaleAnnualita, Null AS IdAttivita "
                "FROM SubTotaliQP LEFT JOIN SottoVociSpesa ON (SubTotaliQP.CodVoceSpesa = SottoVociSpesa.CodVoceSpesa) "
                "AND (SubTotaliQP.CodSottoVoceSpesa = SottoVociSpesa.CodSottoVoceSpesa) "
                "UNION ALL "
                "SELECT GiustifCorsi.CodVoceSpesa, GiustifCorsi.CodSottoVoceSpesa, SottoVociSpesa.Descrizione, "
                "Sum(IIf(ElencoGiustif.TipoGiustif = 4, -GiustifCorsi.QuotaParte, GiustifCorsi.QuotaParte)), "
                "Sum(IIf(ElencoGiustif.TipoGiustif = 4, -GiustifCorsi.QuotaParteEuro, GiustifCorsi.QuotaParteEuro)), "
                "Null, Null, GiustifCorsi.IdAttivita "
                "FROM (GiustifCorsi LEFT JOIN ElencoGiustif ON (GiustifCorsi.GrupOpe = ElencoGiustif.GrupOpe) "
                "AND (GiustifCorsi.Operatore = ElencoGiustif.Operatore) "
                "AND (GiustifCorsi.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo) "
                "AND (GiustifCorsi.AnnualitaCIF = ElencoGiustif.AnnualitaCif)) "
                "LEFT JOIN SottoVociSpesa ON (GiustifCorsi.CodVoceSpesa = SottoVociSpesa.CodVoceSpesa) "
                "AND (GiustifCorsi.CodSottoVoceSpesa = SottoVociSpesa.CodSottoVoceSpesa) "
                "GROUP BY GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, GiustifCorsi.CodSottoVoceSpesa, "
                "SottoVociSpesa.Descrizione;")};
}

}  // namespace

QList<QueryDef> receiptsQueries() {
    // QryTipoGiustificativi first: the summary queries read it.
    return {
        qryTipoGiustificativi(), qryRiepilogo(), qryRiepilogoAssoc(), qryRiepilogoCifSede(), qrySubTotaliQp(),
    };
}

}  // namespace kl::schema
