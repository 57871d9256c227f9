#include "declaration/windows/ImputaMvCommAzi.h"

ImputaMvCommAzi::ImputaMvCommAzi() { setObjectName(QStringLiteral("ImputaMvCommAzi")); }
