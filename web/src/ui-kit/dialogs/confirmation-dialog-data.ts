/** What the two-button confirmation of a destructive action says. */
export interface ConfirmationDialogData {
  /** Translation key or text. */
  headline: string;
  headlineParams?: Record<string, unknown>;
  /** Translation key of Markdown text. */
  message: string;
  messageParams?: Record<string, unknown>;
  /** Translation key. */
  mainButtonLabel: string;
  /** Translation key; "COMMON-BTN-CANCEL" by default. */
  cancelButtonLabel?: string;
  hideCancelButton?: boolean;
  /** A `qor-icon` name; "warning" by default. */
  icon?: string;
}
