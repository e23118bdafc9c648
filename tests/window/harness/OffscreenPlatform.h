#pragma once

/// Makes the application that is created next draw in software, on a screen of 1920 x 1080 that nobody sees.
void UseOffscreenPlatform();
