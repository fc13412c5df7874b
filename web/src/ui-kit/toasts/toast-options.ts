/** The button of an error toast. */
export interface ToastAction {
  /** Translation key. */
  label: string;
  onAction: () => void;
}

export interface ErrorToastOptions {
  action?: ToastAction;
  /** Milliseconds; by default 15,000 with an action and 100,000 without. */
  duration?: number;
}

export type ToastKind = 'ok' | 'error';

export const TOAST_DURATION_MS = 4_000;
export const ERROR_TOAST_WITH_ACTION_MS = 15_000;
export const ERROR_TOAST_WITHOUT_ACTION_MS = 100_000;
export const CLOSE_LABEL = 'COMMON-BTN-CLOSE';
