import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    // The colour utilities import some of their own files without extension, which Node's module loader refuses;
    // Vitest's own resolver reads them as the application build does.
    server: { deps: { inline: ['@material/material-color-utilities'] } },
    // Tests that start the engine module or an overlay take seconds on a small or busy machine; the default five
    // seconds failed them there with nothing wrong.
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
