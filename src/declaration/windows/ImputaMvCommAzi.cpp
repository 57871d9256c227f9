#include "declaration/windows/ImputaMvCommAzi.h"

ImputaMvCommAzi::ImputaMvCommAzi() { setObjectName(QStringLiteral("ImputaMvCommAzi")); }

#include "moc_ImputaMvCommAzi.cpp"
