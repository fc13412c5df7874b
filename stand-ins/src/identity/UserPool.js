// The user pool: its users, codes, tokens and the operations the pool client calls.
import { Accounts } from './Accounts.js';
import { SignIn } from './SignIn.js';

export class UserPool {
  constructor({ poolId, clientId, users, codes, tokens, verifier, refreshTokenSeconds }) {
    this.poolId = poolId;
    this.poolName = poolId.split('_')[1];
    this.clientId = clientId;
    this.users = users;
    this.codes = codes;
    this.tokens = tokens;
    this.verifier = verifier;
    this.refreshTokenSeconds = refreshTokenSeconds;
    const signIn = new SignIn(this);
    const accounts = new Accounts(this);
    this.operations = {
      InitiateAuth: (p) => signIn.initiateAuth(p),
      RespondToAuthChallenge: (p) => signIn.respondToAuthChallenge(p),
      SignUp: (p) => accounts.signUp(p),
      ConfirmSignUp: (p) => accounts.confirmSignUp(p),
      ResendConfirmationCode: (p) => accounts.resendConfirmationCode(p),
      ForgotPassword: (p) => accounts.forgotPassword(p),
      ConfirmForgotPassword: (p) => accounts.confirmForgotPassword(p),
      ChangePassword: (p) => accounts.changePassword(p),
      GetUser: (p) => accounts.getUser(p),
      GlobalSignOut: (p) => accounts.globalSignOut(p),
      RevokeToken: (p) => accounts.revokeToken(p),
    };
  }
}
