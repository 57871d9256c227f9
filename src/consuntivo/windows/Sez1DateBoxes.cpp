#include "consuntivo/windows/Sez1DateBoxes.h"

#include "consuntivo/Sez1HeaderRules.h"

void CompletaGiornoMeseSez1(QLineEdit* casella) {
    const QString testo = FormattaDueCifre(casella->text());
    if (testo != casella->text()) casella->setText(testo);
}

void CompletaAnnoSez1(QLineEdit* casella) {
    const QString testo = AnnoConSecolo(casella->text());
    if (testo != casella->text()) casella->setText(testo);
}
