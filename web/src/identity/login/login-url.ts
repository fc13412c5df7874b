import { isLoginViewState, LoginViewState } from '../user';

// These views continue with a user name from an earlier step; without one (after a reload) they cannot.
const CONTINUING_VIEWS: readonly LoginViewState[] = ['verify', 'confirm', 'newPassword'];

/** The view the URL's `view` asks for, or nothing when the flow starts over at the login view. */
export function viewFromUrl(view: string | null, pendingUsername: string): LoginViewState | undefined {
  if (!isLoginViewState(view)) {
    return undefined;
  }
  return CONTINUING_VIEWS.includes(view) && pendingUsername === '' ? undefined : view;
}

/** The URL's `view` for a view: none for the login view. */
export function urlViewOf(view: LoginViewState): string | null {
  return view === 'login' ? null : view;
}
