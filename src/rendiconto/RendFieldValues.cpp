#include "rendiconto/RendFieldValues.h"

#include "core/BlankTrim.h"
#include "core/ValueConversions.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "rendiconto/LineFields.h"

namespace rendiconto {

kl::Variant testoS(const QString& campo) {
    // ConvertiValore's rule for "S" (Null for an empty field), without its
    // look-up of the type on every field.
    if (campo.isEmpty()) return kl::Variant::null();
    return kl::Variant(senzaSpaziAgliEstremi(campo));
}

QString colonna(const kl::Recordset& rs, const char16_t* nome) {
    return VarianteInStringa(rs.field(QStringView(nome)));
}

ColonneNascita::ColonneNascita(const kl::Recordset& rs)
    : giorno(rs.fieldIndex(u"DataNascGG")),
      mese(rs.fieldIndex(u"DataNascMM")),
      anno(rs.fieldIndex(u"DataNascAAAA")),
      comune(rs.fieldIndex(u"ComuneNasc")),
      estero(rs.fieldIndex(u"EsteroNasc")),
      cittaEstera(rs.fieldIndex(u"CittaEsteraNasc")),
      sesso(rs.fieldIndex(u"Sesso")) {}

qsizetype misuraTesto(const kl::Recordset& rs, int indice) {
    const int misura = rs.fieldSize(indice);
    return rs.fieldType(indice) == kl::dbType::Memo ? -1 : misura;
}

NascitaESesso leggiNascitaESesso(const CampiDiRiga& campi, const kl::Recordset& rs, const ColonneNascita& colonne) {
    NascitaESesso dati;
    dati.nascita = campi.dataNascita(4, QStringLiteral("DataNascita"));
    dati.comune = campi.testoS(5, QStringLiteral("ComuneNasc"), misuraTesto(rs, colonne.comune));
    dati.estero = campi.testoS(6, QStringLiteral("EsteroNasc"), misuraTesto(rs, colonne.estero));
    dati.cittaEstera = campi.testoS(7, QStringLiteral("CittaEsteraNasc"), misuraTesto(rs, colonne.cittaEstera));
    dati.sesso = campi.unoDi(8, QStringLiteral("Sesso"), {QStringLiteral("M"), QStringLiteral("F")});
    return dati;
}

void scriviNascitaESesso(kl::Recordset& rs, const ColonneNascita& colonne, const NascitaESesso& dati) {
    rs.setField(colonne.giorno, kl::Variant(dati.nascita.left(2)));
    rs.setField(colonne.mese, kl::Variant(dati.nascita.mid(2, 2)));
    rs.setField(colonne.anno, kl::Variant(dati.nascita.right(4)));
    rs.setField(colonne.comune, dati.comune);
    rs.setField(colonne.estero, dati.estero);
    rs.setField(colonne.cittaEstera, dati.cittaEstera);
    rs.setField(colonne.sesso, kl::Variant(dati.sesso));
}

ColonneResidenza::ColonneResidenza(const kl::Recordset& rs)
    : comune(rs.fieldIndex(u"ComuneRes")),
      estero(rs.fieldIndex(u"EsteroRes")),
      cittaEstera(rs.fieldIndex(u"CittaEsteraRes")),
      indirizzo(rs.fieldIndex(u"IndirRes")),
      cap(rs.fieldIndex(u"CAPRes")),
      prefisso(rs.fieldIndex(u"PrefRes")),
      telefono(rs.fieldIndex(u"TelRes")) {}

Residenza leggiResidenza(const CampiDiRiga& campi, const kl::Recordset& rs, const ColonneResidenza& colonne, int primo,
                         bool dieciZeri) {
    Residenza dati;
    dati.comune = campi.senzaSpazi(primo, QStringLiteral("ComuneRes"), misuraTesto(rs, colonne.comune));
    dati.estero = campi.senzaSpazi(primo + 1, QStringLiteral("EsteroRes"), misuraTesto(rs, colonne.estero));
    dati.cittaEstera = campi.testoS(primo + 2, QStringLiteral("CittaEsteraRes"), misuraTesto(rs, colonne.cittaEstera));
    dati.indirizzo = campi.testoS(primo + 3, QStringLiteral("IndirRes"), misuraTesto(rs, colonne.indirizzo));
    dati.cap = campi.testoS(primo + 4, QStringLiteral("CAPRes"), misuraTesto(rs, colonne.cap));
    dati.prefisso = campi.testoS(primo + 5, QStringLiteral("PrefRes"), misuraTesto(rs, colonne.prefisso));
    dati.telefono = dieciZeri && campi.comeRicevuto(primo + 6) == QLatin1String("0000000000")
                        ? kl::Variant(QStringLiteral("00000000"))
                        : campi.testoS(primo + 6, QStringLiteral("TelRes"), misuraTesto(rs, colonne.telefono));
    return dati;
}

void scriviResidenza(kl::Recordset& rs, const ColonneResidenza& colonne, const Residenza& dati) {
    rs.setField(colonne.comune, kl::Variant(dati.comune));
    rs.setField(colonne.estero, kl::Variant(dati.estero));
    rs.setField(colonne.cittaEstera, dati.cittaEstera);
    rs.setField(colonne.indirizzo, dati.indirizzo);
    rs.setField(colonne.cap, dati.cap);
    rs.setField(colonne.prefisso, dati.prefisso);
    rs.setField(colonne.telefono, dati.telefono);
}

}  // namespace rendiconto
