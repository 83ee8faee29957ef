#pragma once

// Registers the templates "FadeScreen", "WarningPanel" and "ServiceMessage" and the sprite "Nointernet".
void RegisterServiceScreens();
