// Connects the level to the floors below it, at start-up.
#pragma once

/// Gives the battle's views their level, and the screens their battle backdrops.
void registerLevel();
