#include "core/windows/OptionButtons.h"

#include <QButtonGroup>
#include <QRadioButton>

void DeselezionaOpzioni(std::initializer_list<QRadioButton*> opzioni) {
    for (QRadioButton* opzione : opzioni) {
        QButtonGroup* gruppo = opzione->group();
        const bool esclusivo = gruppo ? gruppo->exclusive() : opzione->autoExclusive();
        if (gruppo)
            gruppo->setExclusive(false);
        else
            opzione->setAutoExclusive(false);
        opzione->setChecked(false);
        if (gruppo)
            gruppo->setExclusive(esclusivo);
        else
            opzione->setAutoExclusive(esclusivo);
    }
}
