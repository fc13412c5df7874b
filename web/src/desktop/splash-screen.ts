const START_SCREEN_ID = 'startscreen';
const MESSAGE_ID = 'splash-message';
const FADE_OUT_MS = 200;

/** Writes a line into the start screen's message area, when the start screen is still there. */
export function updateSplashScreen(text: string): void {
  const message = document.getElementById(MESSAGE_ID);
  if (message) {
    message.textContent = text;
  }
}

/** Fades the start screen out and removes it; nothing when it is gone already. */
export function removeSplashScreen(): void {
  const screen = document.getElementById(START_SCREEN_ID);
  if (!screen) {
    return;
  }
  screen.style.transition = 'opacity 0.2s ease-out';
  screen.style.opacity = '0';
  setTimeout(() => screen.remove(), FADE_OUT_MS);
}
