#include "rendiconto/RendFieldValues.h"

#include "core/BlankTrim.h"
#include "core/ValueConversions.h"
#include "platform/db/Recordset.h"

namespace rendiconto {

kl::Variant senzaSpazi(const QString& campo) { return kl::Variant(senzaSpaziAgliEstremi(campo)); }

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

void scriviNascitaESesso(kl::Recordset& rs, std::span<const QString> c) {
    scriviNascitaESesso(rs, ColonneNascita(rs), c);
}

void scriviNascitaESesso(kl::Recordset& rs, const ColonneNascita& colonne, std::span<const QString> c) {
    const QString nascita = senzaSpaziAgliEstremi(c[3]);
    rs.setField(colonne.giorno, kl::Variant(nascita.left(2)));
    rs.setField(colonne.mese, kl::Variant(nascita.mid(2, 2)));
    rs.setField(colonne.anno, kl::Variant(nascita.right(4)));
    rs.setField(colonne.comune, testoS(c[4]));
    rs.setField(colonne.estero, testoS(c[5]));
    rs.setField(colonne.cittaEstera, testoS(c[6]));
    rs.setField(colonne.sesso, senzaSpazi(c[7]));
}

}  // namespace rendiconto
