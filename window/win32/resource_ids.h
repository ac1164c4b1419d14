#pragma once

// Shared by the window and the application's resource script, so plain C preprocessor only.
#define ORVANTE_ICON_RESOURCE_ID 1
