#include "rendiconto/review/ReviewSelection.h"

#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace review_selection {

QString testo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

// "code - description" of each row of a two-column read.
QStringList coppie(const QString& sql) {
    QStringList voci;
    const auto rs = snapshotAperto(g_cnVX7310, sql);
    for (; !rs->eof(); rs->moveNext()) voci.append(testo(rs->field(0)) + QStringLiteral(" - ") + testo(rs->field(1)));
    rs->close();
    return voci;
}

QString dellAttivita(qint32 IdAttivita) { return QStringLiteral("IdAttivita = ") + QString::number(IdAttivita); }

}  // namespace review_selection

VistaQuoteParte VistaDiVoce(const QString& testoVoce) {
    if (testoVoce == kVistaTutte) return VistaQuoteParte::Tutte;
    if (testoVoce == kVistaDelegate) return VistaQuoteParte::Delegate;
    if (testoVoce == kVistaDelegabili) return VistaQuoteParte::Delegabili;
    return VistaQuoteParte::Voce;
}

QString SottoVoceDiVista(VistaQuoteParte vista) {
    switch (vista) {
    case VistaQuoteParte::Tutte: return QStringLiteral("(Tutte le sottovoci collegate)");
    case VistaQuoteParte::Delegate: return QStringLiteral("(Tutte le sottovoci delegate)");
    case VistaQuoteParte::Delegabili: return QStringLiteral("(Tutte le sottovoci delegabili)");
    case VistaQuoteParte::Voce: break;
    }
    return {};
}

QStringList OperazioniPratica(const QString& NumPratica) {
    QStringList codici;
    const auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT DISTINCT IdOperazione FROM Corsi WHERE "
                                                  "NumPratica = ") +
                                       sqlTesto(NumPratica) +
                                       QStringLiteral(" AND Rendicontato IS NOT NULL AND Rendicontato <> '' "
                                                      "ORDER BY IdOperazione"));
    for (; !rs->eof(); rs->moveNext())
        if (CampoInNumero(rs->field(0)) != 0) codici.append(review_selection::testo(rs->field(0)).trimmed());
    rs->close();
    return codici;
}

QList<AttivitaElenco> AttivitaQuoteParte(const QString& operazione) {
    QString condizione;
    if (!operazione.isEmpty() && operazione != QLatin1String("Tutte")) {
        condizione = QStringLiteral("TipoAttivita IN ") + g_TipoAttRendiconto + QStringLiteral(" AND IdAttivita IN ") +
                     ElencoAttivitaOperazione(static_cast<qint32>(kl::CLng(operazione)));
    } else {
        condizione = QStringLiteral("GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
                     QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                     QStringLiteral(" AND CodDiret = ") + QString::number(g_CodDiret) +
                     QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica) +
                     QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
                     QStringLiteral(" AND CausaleSoppressione IS NULL");
    }
    QList<AttivitaElenco> elenco;
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT TipoAttivita, IdAttivita, ProgrAttivita, "
                                                              "AnnoInizio, ProgrAccorp, DenCorso FROM Corsi WHERE ") +
                                                   condizione + QStringLiteral(" ORDER BY IdAttivita"));
    using review_selection::testo;
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 id = static_cast<qint32>(kl::CLng(rs->field(u"IdAttivita")));
        if (AttivitaSoppressa(id)) continue;
        const kl::Variant accorp = rs->field(u"ProgrAccorp");
        elenco.append({id, QStringList{testo(rs->field(u"TipoAttivita")), testo(rs->field(u"ProgrAttivita")).trimmed(),
                                       testo(rs->field(u"AnnoInizio")),
                                       accorp.isNull() ? QString() : QString::number(CampoInNumero(accorp), 'f', 0),
                                       testo(rs->field(u"DenCorso"))}
                               .join(QStringLiteral(" - "))});
    }
    rs->close();
    return elenco;
}

TestataAttivita LeggiTestataAttivita(qint32 IdAttivita) {
    const auto rs =
        snapshotAperto(g_cnVX7310,
                       QStringLiteral(
                           "SELECT Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.Componente, "
                           "Componenti.Denominazione, Componenti.TipoCompo, Componenti.Indirizzo "
                           "FROM Corsi LEFT JOIN Componenti ON (Corsi.Componente = Componenti.Componente) "
                           "AND (Corsi.Operatore = Componenti.Operatore) AND (Corsi.GrupOpe = Componenti.GrupOpe) "
                           "WHERE Corsi.IdAttivita = ") +
                           QString::number(IdAttivita));
    if (rs->eof()) throw kl::AppError(3021, QStringLiteral("Nessun record corrente."));
    using review_selection::testo;
    TestataAttivita testata;
    const kl::Variant padre = rs->field(u"IdCorsoPadre");
    // An intervention without its parent course has none to show.
    if (testo(rs->field(u"TipoAttivita")) == QLatin1String("I") && !padre.isNull())
        testata.IdCorsoPadre = static_cast<qint32>(kl::CLng(padre));
    const kl::Variant componente = rs->field(u"Componente");
    if (!componente.isNull()) {
        testata.Componente = static_cast<qint16>(kl::CLng(componente));
        testata.IndirizzoCorso = testo(rs->field(u"Denominazione")).left(35) + QStringLiteral(" - ") +
                                 testo(rs->field(u"TipoCompo")) + QStringLiteral(" - ") +
                                 testo(rs->field(u"Indirizzo"));
    }
    rs->close();
    return testata;
}

QStringList PartnerAttivita(qint32 IdAttivita) {
    return review_selection::coppie(QStringLiteral("SELECT CodFiscale, Denominazione FROM CorsiPartner WHERE ") +
                                    review_selection::dellAttivita(IdAttivita) +
                                    QStringLiteral(" ORDER BY Denominazione"));
}

QStringList VociSpesaAttivita(qint32 IdAttivita, QuoteCIF quote) {
    QString cif;
    if (quote == QuoteCIF::SenzaCIF) cif = QStringLiteral(" AND ProgrGiustificativo <> '000000'");
    if (quote == QuoteCIF::SoloCIF) cif = QStringLiteral(" AND ProgrGiustificativo = '000000'");
    return review_selection::coppie(QStringLiteral("SELECT DISTINCT CodVoceSpesa, VociSpesa.Descrizione FROM "
                                                   "QryRiepilogo WHERE ") +
                                    review_selection::dellAttivita(IdAttivita) +
                                    QStringLiteral(" AND DataQuietanza IS NOT NULL") + cif +
                                    QStringLiteral(" ORDER BY CodVoceSpesa"));
}

QStringList SottoVociSpesaAttivita(qint32 IdAttivita, const QString& CodVoceSpesa) {
    return review_selection::coppie(
        QStringLiteral("SELECT DISTINCT CodSottoVoceSpesa, SottoVociSpesa.Descrizione FROM QryRiepilogo WHERE "
                       "CodVoceSpesa = ") +
        sqlTesto(CodVoceSpesa) + QStringLiteral(" AND ") + review_selection::dellAttivita(IdAttivita) +
        QStringLiteral(" AND DataQuietanza IS NOT NULL ORDER BY CodSottoVoceSpesa"));
}

QString CondizioneVista(const SelezioneQuoteParte& selezione, const QString& tabella) {
    const QString t = tabella + QLatin1Char('.');
    QString condizione = t + QStringLiteral("IdAttivita = ") + QString::number(selezione.IdAttivita);
    switch (VistaDiVoce(selezione.testoVoce)) {
    case VistaQuoteParte::Tutte: break;
    case VistaQuoteParte::Delegate:
        condizione += QStringLiteral(" AND ") + t + QStringLiteral("QPdelegata = 'S'");
        break;
    case VistaQuoteParte::Delegabili:
        condizione += QStringLiteral(" AND EXISTS (SELECT * FROM CorsiVociDelega WHERE CorsiVociDelega.IdAttivita = ") +
                      t + QStringLiteral("IdAttivita AND CorsiVociDelega.CodVoceSpesa = ") + t +
                      QStringLiteral("CodVoceSpesa AND CorsiVociDelega.CodSottoVoceSpesa = ") + t +
                      QStringLiteral("CodSottoVoceSpesa)");
        break;
    case VistaQuoteParte::Voce:
        condizione += QStringLiteral(" AND ") + t + QStringLiteral("CodVoceSpesa = ") +
                      sqlTesto(selezione.CodVoceSpesa) + QStringLiteral(" AND ") + t +
                      QStringLiteral("CodSottoVoceSpesa = ") + sqlNumero(kl::Val(selezione.CodSottoVoceSpesa));
        break;
    }
    return condizione;
}

QString SqlQuoteParte(const SelezioneQuoteParte& selezione, bool griglia) {
    const VistaQuoteParte vista = VistaDiVoce(selezione.testoVoce);
    QString condizione = CondizioneVista(selezione, QStringLiteral("QryRiepilogo"));
    // The grid lists the paid shares of the "all" and item views only.
    if (griglia && (vista == VistaQuoteParte::Tutte || vista == VistaQuoteParte::Voce))
        condizione += QStringLiteral(" AND DataQuietanza IS NOT NULL");
    if (!selezione.partner.isEmpty())
        condizione += QStringLiteral(" AND PartnerCodFiscale = ") + sqlTesto(selezione.partner);
    const QString ordine = vista == VistaQuoteParte::Voce
                               ? QStringLiteral(" ORDER BY CodGiustificativo")
                               : QStringLiteral(" ORDER BY CodVoceSpesa, CodSottoVoceSpesa, CodGiustificativo");
    return QStringLiteral("SELECT * FROM QryRiepilogo WHERE ") + condizione + ordine;
}
