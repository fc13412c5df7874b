export type { ErrorToastOptions, ToastAction } from './toast-options';
export { ToastService } from './toast.service';
