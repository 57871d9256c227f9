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

}  // namespace rendiconto
