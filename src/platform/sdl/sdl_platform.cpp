// Placeholder for the SDL2 platform until it lands.
