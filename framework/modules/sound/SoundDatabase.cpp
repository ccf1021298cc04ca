// The table's type registers with the module, so that data can name it.
#include "framework/modules/sound/SoundDatabase.h"
