#include "maintenance/ApprovedExpenseLine.h"

#include "core/LireEuro.h"
#include "core/ReplyFieldRefusal.h"
#include "core/ValueConversions.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"

CampiSpesaScaricata::Campo CampiSpesaScaricata::trova(const kl::Recordset& rs, const char16_t* nome) {
    Campo campo;
    campo.posizione = rs.fieldIndex(QStringView(nome));
    if (campo.posizione >= 0) {
        const int tipo = rs.fieldType(campo.posizione);
        campo.tipo = tipo;
        campo.numerico = tipo == kl::dbType::Byte || tipo == kl::dbType::Integer || tipo == kl::dbType::Long ||
                         tipo == kl::dbType::Currency || tipo == kl::dbType::Single || tipo == kl::dbType::Double;
    }
    return campo;
}

CampiSpesaScaricata::CampiSpesaScaricata(const kl::Recordset& rs)
    : idAttivita_(trova(rs, u"IdAttivita")),
      codGruppo_(trova(rs, u"Cod_Gruppo")),
      codSpesa_(trova(rs, u"Cod_Spesa")),
      stato_(trova(rs, u"StatoAvanzamentoSpesa")),
      idCorsoPrincipale_(trova(rs, u"IdCorsoPrincipale")),
      parametro_(trova(rs, u"Parametro_Spesa")),
      euro_(trova(rs, u"Euro")),
      allievi_(trova(rs, u"Allievi_Valore")),
      totale_(trova(rs, u"Totale_Spesa")),
      totEuro_(trova(rs, u"TotEuro")),
      ore_(trova(rs, u"Ore_Spesa")) {}

// A number field takes plain digits as the value the recordset would read
// in them, without reading the text again; a whole-number field that holds
// them takes them as the value of its own type, which the recordset stores
// as it is (plain digits are a whole number below 10^9: a Long holds them
// all). Digits the field cannot hold go as the number, for the recordset's
// conversion to raise its error.
kl::Variant CampiSpesaScaricata::valore(const Campo& campo, const QString& testo) {
    if (campo.numerico) {
        if (const std::optional<double> cifre = valoreDiCifre(testo)) return valoreDiCifreLette(campo, *cifre);
    }
    return kl::Variant(testo);
}

kl::Variant CampiSpesaScaricata::valoreDiCifreLette(const Campo& campo, double n) {
    switch (campo.tipo) {
    case kl::dbType::Byte:
        if (n <= 255) return kl::Variant::fromByte(quint8(n));
        break;
    case kl::dbType::Integer:
        if (n <= 32767) return kl::Variant::fromInteger(qint16(n));
        break;
    case kl::dbType::Long: return kl::Variant::fromLong(qint32(n));
    default: break;
    }
    return kl::Variant(n);
}

namespace {

CampoDiRisposta campoSpese(const char16_t* colonna, const QString& testo) {
    return {QStringLiteral("DATIPRATICHE"), QString::fromUtf16(colonna) + QStringLiteral(" di kl_spese.txt"), testo};
}

// The largest whole number a column of type `tipo` holds.
qint64 massimoDi(int tipo) {
    return tipo == kl::dbType::Byte ? kMassimoByte : tipo == kl::dbType::Integer ? kMassimoInteger : kMassimoLong;
}

// The amounts' currency (field 10): empty (or missing) or "*L" lire, "*E"
// or "E" euro. Any other text is refused rather than taken for euro: a
// currency misread multiplies or divides every amount of the line by
// 1936.27.
QString valutaLetta(const QString& testo) {
    if (testo.isEmpty()) return testo;
    return ValoreDiRisposta(ChiaveDiRisposta(testo, {QStringLiteral("*L"), QStringLiteral("*E"), QStringLiteral("E")}),
                            campoSpese(u"Valuta", testo));
}

}  // namespace

qint64 CampiSpesaScaricata::intero(const Campo& campo, const char16_t* colonna, const QString& testo) {
    return ValoreDiRisposta(ConteggioDiRisposta(testo, massimoDi(campo.tipo)), campoSpese(colonna, testo));
}

std::array<qint64, 4> CampiSpesaScaricata::leggiChiave(const std::array<QString, 51>& c) const {
    std::array<qint64, 4> chiave{};
    std::size_t k = 0;
    for (const auto& [campo, colonna] : {std::pair{&idAttivita_, u"IdAttivita"},
                                         {&codGruppo_, u"Cod_Gruppo"},
                                         {&codSpesa_, u"Cod_Spesa"},
                                         {&stato_, u"StatoAvanzamentoSpesa"}})
        chiave[k++] = intero(*campo, colonna, c[size_t(kl::layout::campoIn(kTracciatoSpese, colonna) - 1)]);
    return chiave;
}

void CampiSpesaScaricata::scrivi(kl::Recordset& rs, const std::array<QString, 51>& c, bool chiaveSenzaSpazi,
                                 const double* cifreChiave) const {
    const auto en = [](std::u16string_view colonna) {
        return static_cast<std::size_t>(kl::layout::campoIn(kTracciatoSpese, colonna) - 1);
    };
    // Every field read by its kind's reader before the row changes: the
    // keys, codes and counts whole numbers from 0 to their column's
    // maximum, the amounts and the hours decimals of the files' forms, never
    // negative; none of them empty.
    leggiChiave(c);
    const kl::Variant idCorsoPrincipale =
        valoreDiCifreLette(idCorsoPrincipale_,
                           double(intero(idCorsoPrincipale_, u"IdCorsoPrincipale", c[en(u"IdCorsoPrincipale")])));
    const kl::Variant allievi =
        valoreDiCifreLette(allievi_, double(intero(allievi_, u"Allievi_Valore", c[en(u"Allievi_Valore")])));
    for (const char16_t* colonna : {u"Euro", u"TotEuro"})
        ValoreDiRisposta(ImportoDiRisposta(c[en(colonna)]), campoSpese(colonna, c[en(colonna)]));
    const kl::Variant ore(
        ValoreDiRisposta(ImportoDiRisposta(c[en(u"Ore_Spesa")]), campoSpese(u"Ore_Spesa", c[en(u"Ore_Spesa")])).valore);
    const QString valuta = valutaLetta(c[kCampoValutaSpese - 1]);
    const auto chiave = [&](const Campo& campo, int k) {
        if (cifreChiave && campo.numerico) {
            rs.setField(campo.posizione, valoreDiCifreLette(campo, cifreChiave[k]));
            return;
        }
        const QString& testo = c[size_t(k)];
        const bool spazi = chiaveSenzaSpazi && !testo.isEmpty() && (testo.front().isSpace() || testo.back().isSpace());
        rs.setField(campo.posizione, spazi ? valore(campo, testo.trimmed()) : valore(campo, testo));
    };
    chiave(idAttivita_, static_cast<int>(en(u"IdAttivita")));
    chiave(codGruppo_, static_cast<int>(en(u"Cod_Gruppo")));
    chiave(codSpesa_, static_cast<int>(en(u"Cod_Spesa")));
    chiave(stato_, static_cast<int>(en(u"StatoAvanzamentoSpesa")));
    rs.setField(idCorsoPrincipale_.posizione, idCorsoPrincipale);
    const ImportoLireEuro parametro = ConvertiImportoScaricato(c[en(u"Euro")], valuta);
    const ImportoLireEuro totale = ConvertiImportoScaricato(c[en(u"TotEuro")], valuta);
    rs.setField(parametro_.posizione, kl::Variant(parametro.lire));
    rs.setField(euro_.posizione, kl::Variant(parametro.euro));
    rs.setField(allievi_.posizione, allievi);
    rs.setField(totale_.posizione, kl::Variant(totale.lire));
    rs.setField(totEuro_.posizione, kl::Variant(totale.euro));
    rs.setField(ore_.posizione, ore);
}
