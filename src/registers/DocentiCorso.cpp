#include "registers/DocentiCorso.h"

#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registers/CostoOrario.h"
#include "registers/IscrizioniCorso.h"

#include <QRegularExpression>

QString SqlDocentiNonAssociati(qint32 idAttivita) {
    return SqlPersoneNonAssociate(QStringLiteral("DocentiAnagrafica"), QStringLiteral("DocentiCorsi"), idAttivita);
}

QString SqlDocentiAssociati(qint32 idAttivita) {
    return QStringLiteral(
               "SELECT DocentiAnagrafica.CodFiscale, DocentiAnagrafica.Cognome, DocentiAnagrafica.Nome, %1, "
               "DocentiCorsi.OreDocenza, Format(DocentiCorsi.CostoOrario, '###,###,##0') AS CostoOrario, "
               "Format(DocentiCorsi.CostoOrarioEuro, '###,##0.00') AS CostoOrarioEuro, DocentiCorsi.TipoDocente, "
               "TipoDocenti.Descrizione FROM (DocentiCorsi INNER JOIN DocentiAnagrafica ON DocentiCorsi.CodFiscale = "
               "DocentiAnagrafica.CodFiscale) LEFT JOIN TipoDocenti ON DocentiCorsi.TipoDocente = "
               "TipoDocenti.TipoDocente WHERE DocentiCorsi.IdAttivita = %2 ORDER BY DocentiAnagrafica.Cognome, "
               "DocentiAnagrafica.Nome")
        .arg(EspressioneDataNascita(QStringLiteral("DocentiAnagrafica")))
        .arg(idAttivita);
}

void AssociaDocenti(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali) {
    AssociaPersoneCorso(db, QStringLiteral("DocentiCorsi"), idAttivita, codiciFiscali);
}

void RimuoviDocenti(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali) {
    RimuoviPersoneCorso(db, QStringLiteral("DocentiCorsi"), idAttivita, codiciFiscali);
}

bool OreDocenzaValide(const QString& testo) {
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,9}$"));
    return cifre.match(testo).hasMatch() && testo.toInt() <= 32767;
}

void SalvaDettagliDocente(kl::Database& db, qint32 idAttivita, const CelleAssegnazione& celle) {
    const auto cella = [&celle](int i) { return celle.value(i); };
    const auto tipoNonValido = [] {
        return kl::AppError(kl::err::TypeMismatch, QStringLiteral("Tipo non corrispondente"));
    };
    if (!OreDocenzaValide(cella(5))) throw tipoNonValido();
    const auto costo = NumeroDigitato(cella(6));
    const auto costoEuro = NumeroDigitato(cella(7));
    bool tipoOk = false;
    const int tipo = cella(8).toInt(&tipoOk);
    if (!costo || !costoEuro || !tipoOk || tipo < 0 || tipo > 255) throw tipoNonValido();
    const auto rs = ModificaAssociazione(db, QStringLiteral("DocentiCorsi"), idAttivita, cella(1));
    rs->setField("OreDocenza", kl::Variant::fromInteger(qint16(cella(5).toInt())));
    rs->setField("CostoOrario", *costo);
    rs->setField("CostoOrarioEuro", *costoEuro);
    rs->setField("TipoDocente", kl::Variant::fromByte(quint8(tipo)));
    rs->update();
}
