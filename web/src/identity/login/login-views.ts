import { LoginViewState } from '../user';

export interface LoginViewLink {
  label: string;
  view: LoginViewState;
}

export interface LoginView {
  headline: string;
  message: string;
  /** The label of the view's primary button, which submits its form. */
  action: string;
  links: LoginViewLink[];
}

const BACK_TO_LOGIN: LoginViewLink[] = [{ label: 'ACCOUNT-DIALOG_LINK-BACK_TO_LOGIN', view: 'login' }];

/** What each view of the sign-in flow shows around its fields. */
export const LOGIN_VIEWS: Record<LoginViewState, LoginView> = {
  login: {
    headline: 'ACCOUNT-DIALOG_HEADLINE-LOGIN',
    message: 'ACCOUNT-DIALOG_MESSAGE-LOGIN',
    action: 'ACCOUNT-DIALOG_BTN-LOGIN',
    links: [
      { label: 'ACCOUNT-DIALOG_LINK-SIGNUP', view: 'signup' },
      { label: 'ACCOUNT-DIALOG_LINK-FORGOT_PASSWORD', view: 'forgot' },
    ],
  },
  signup: {
    headline: 'ACCOUNT-DIALOG_HEADLINE-SIGNUP',
    message: 'ACCOUNT-DIALOG_MESSAGE-SIGNUP',
    action: 'ACCOUNT-DIALOG_BTN-SIGNUP',
    links: BACK_TO_LOGIN,
  },
  verify: {
    headline: 'ACCOUNT-DIALOG_HEADLINE-VERIFY',
    message: 'ACCOUNT-DIALOG_MESSAGE-VERIFY',
    action: 'ACCOUNT-DIALOG_BTN-VERIFY',
    links: BACK_TO_LOGIN,
  },
  forgot: {
    headline: 'ACCOUNT-DIALOG_HEADLINE-FORGOT',
    message: 'ACCOUNT-DIALOG_MESSAGE-FORGOT',
    action: 'ACCOUNT-DIALOG_BTN-FORGOT',
    links: BACK_TO_LOGIN,
  },
  confirm: {
    headline: 'ACCOUNT-DIALOG_HEADLINE-CONFIRM',
    message: 'ACCOUNT-DIALOG_MESSAGE-CONFIRM',
    action: 'ACCOUNT-DIALOG_BTN-CONFIRM',
    links: BACK_TO_LOGIN,
  },
  newPassword: {
    headline: 'ACCOUNT-DIALOG_HEADLINE-NEW_PASSWORD',
    message: 'ACCOUNT-DIALOG_MESSAGE-NEW_PASSWORD',
    action: 'ACCOUNT-DIALOG_BTN-NEW_PASSWORD',
    links: BACK_TO_LOGIN,
  },
};
