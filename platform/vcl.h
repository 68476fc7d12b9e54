#pragma once
// Everything a window unit needs from the controls layer.
#include "platform/accessible.h"
#include "platform/application.h"
#include "platform/combobox.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/maskedit.h"
