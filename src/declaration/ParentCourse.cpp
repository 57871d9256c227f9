#include "declaration/ParentCourse.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"

namespace {

QString testoCorso(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

}  // namespace

std::optional<DatiCorsoPadre> LeggiCorsoPadre(qint32 IdCorsoPadre) {
    const auto rs = snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso, "
                       "Componenti.Componente, Componenti.Denominazione, Componenti.TipoCompo, Componenti.Indirizzo "
                       "FROM Corsi LEFT JOIN Componenti ON (Corsi.Componente = Componenti.Componente) AND "
                       "(Corsi.Operatore = Componenti.Operatore) AND (Corsi.GrupOpe = Componenti.GrupOpe) WHERE "
                       "Corsi.IdAttivita = ") +
            QString::number(IdCorsoPadre));
    if (rs->eof()) return std::nullopt;
    DatiCorsoPadre d;
    d.ProgrAttivita = testoCorso(rs->field(0)).trimmed();
    d.AnnoInizio = testoCorso(rs->field(1));
    d.ProgrAccorp = rs->field(2).isNull() ? QString() : QString::number(CampoInNumero(rs->field(2)));
    d.DenCorso = testoCorso(rs->field(3));
    if (!rs->field(4).isNull()) {
        d.Componente = testoCorso(rs->field(4));
        d.DenominazioneComponente = testoCorso(rs->field(5)).left(35) + QStringLiteral(" - ") +
                                    testoCorso(rs->field(6)) + QStringLiteral(" - ") + testoCorso(rs->field(7));
    }
    rs->close();
    return d;
}
