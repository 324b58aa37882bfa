#include "Arrange.h"
#include "MemoCommands.h"
#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"
#include "platform/Sound.h"
// Placeholders until the real implementations land; each owner removes its lines.
