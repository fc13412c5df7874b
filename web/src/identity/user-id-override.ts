/** sessionStorage: the user id an administrator acts for; it lives as long as the browser tab. */
export const USER_ID_OVERRIDE_KEY = 'qor_user_id_override';

export function readUserIdOverride(): string | undefined {
  return sessionStorage.getItem(USER_ID_OVERRIDE_KEY) || undefined;
}

export function writeUserIdOverride(userId: string): void {
  sessionStorage.setItem(USER_ID_OVERRIDE_KEY, userId);
}

export function removeUserIdOverride(): void {
  sessionStorage.removeItem(USER_ID_OVERRIDE_KEY);
}
