// Sign-up, confirmation, password reset and change, the user's attributes, and signing out.
import crypto from 'node:crypto';
import { CognitoError, poolErrors } from './CognitoError.js';
import { createVerifier, passwordMatches } from './srp.js';
import { checkPasswordPolicy } from './passwordPolicy.js';
import { requireClient, requireText } from './params.js';
import { TokenRejected } from './TokenIssuer.js';

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const USERNAME = /^[\p{L}\p{M}\p{S}\p{N}\p{P}]+$/u;

export const SIGN_UP = 'sign-up';
export const FORGOT_PASSWORD = 'forgot-password';

function maskedEmail(email) {
  const [local, domain] = email.split('@');
  return `${local[0]}***@${domain[0]}***`;
}

function delivery(user) {
  return { CodeDeliveryDetails: { AttributeName: 'email', DeliveryMedium: 'EMAIL', Destination: maskedEmail(user.email) } };
}

export function userKey(username) {
  return username.toLowerCase();
}

export function checkEmail(email) {
  if (typeof email !== 'string' || !EMAIL.test(email) || email.length > 256) {
    throw poolErrors.invalidParameter('Invalid email address format.');
  }
}

export function checkUsername(username) {
  if (!USERNAME.test(username)) throw poolErrors.invalidParameter("1 validation error detected: Value at 'username' failed to satisfy constraint: Member must satisfy regular expression pattern: [\\p{L}\\p{M}\\p{S}\\p{N}\\p{P}]+");
  if (EMAIL.test(username)) throw poolErrors.invalidParameter('Username cannot be of email format, since user pool is configured for email alias.');
}

export function newUser(poolName, { username, email, password, status, emailVerified }) {
  const now = new Date().toISOString();
  return { username, sub: crypto.randomUUID(), email, emailVerified, status, groups: [], ...createVerifier(poolName, username, password), createdAt: now, updatedAt: now };
}

export class Accounts {
  #pool;

  constructor(pool) {
    this.#pool = pool;
  }

  async signUp(params) {
    requireClient(params, this.#pool.clientId);
    const username = requireText(params, 'Username', 128);
    const password = requireText(params, 'Password', 256);
    checkUsername(username);
    checkPasswordPolicy(password);
    const attributes = Array.isArray(params.UserAttributes) ? params.UserAttributes : [];
    const email = attributes.find((a) => a && a.Name === 'email')?.Value;
    if (email === undefined) throw poolErrors.invalidParameter('Attributes did not conform to the schema: email: The attribute is required');
    checkEmail(email);
    if (this.#pool.users.byUsername(username)) throw new CognitoError('UsernameExistsException', 'User already exists');
    const user = newUser(this.#pool.poolName, { username, email, password, status: 'UNCONFIRMED', emailVerified: false });
    await this.#pool.users.mutate((state) => {
      if (state.users[userKey(username)]) throw new CognitoError('UsernameExistsException', 'User already exists');
      state.users[userKey(username)] = user;
    });
    this.#pool.codes.issue(user.username, SIGN_UP);
    return { UserConfirmed: false, UserSub: user.sub, ...delivery(user) };
  }

  // The e-mail becomes the account's verified alias; with ForceAliasCreation it is taken from another account.
  async confirmSignUp(params) {
    requireClient(params, this.#pool.clientId);
    const username = requireText(params, 'Username', 128);
    const code = requireText(params, 'ConfirmationCode', 64);
    const user = this.#pool.users.byUsername(username);
    if (!user) throw poolErrors.usernameClientNotFound();
    if (user.status !== 'UNCONFIRMED') throw new CognitoError('NotAuthorizedException', `User cannot be confirmed. Current status is ${user.status}`);
    const holder = this.#pool.users.byVerifiedEmail(user.email);
    const forceAlias = params.ForceAliasCreation === true;
    if (holder && holder.username !== user.username && !forceAlias) {
      throw new CognitoError('AliasExistsException', 'An account with the given email already exists.');
    }
    this.#pool.codes.consume(user.username, SIGN_UP, code);
    await this.#pool.users.mutate((state) => {
      if (holder && holder.username !== user.username) state.users[userKey(holder.username)].emailVerified = false;
      Object.assign(state.users[userKey(user.username)], { status: 'CONFIRMED', emailVerified: true, updatedAt: new Date().toISOString() });
    });
    return {};
  }

  async resendConfirmationCode(params) {
    requireClient(params, this.#pool.clientId);
    const user = this.#pool.users.byUsername(requireText(params, 'Username', 128));
    if (!user) throw poolErrors.usernameClientNotFound();
    if (user.status !== 'UNCONFIRMED') throw poolErrors.invalidParameter('User is already confirmed.');
    this.#pool.codes.issue(user.username, SIGN_UP);
    return delivery(user);
  }

  async forgotPassword(params) {
    requireClient(params, this.#pool.clientId);
    const user = this.#pool.users.bySignInName(requireText(params, 'Username', 256));
    if (!user) throw poolErrors.usernameClientNotFound();
    if (!user.emailVerified) {
      throw poolErrors.invalidParameter('Cannot reset password for the user as there is no registered/verified email or phone_number');
    }
    this.#pool.codes.issue(user.username, FORGOT_PASSWORD);
    return delivery(user);
  }

  async confirmForgotPassword(params) {
    requireClient(params, this.#pool.clientId);
    const user = this.#pool.users.bySignInName(requireText(params, 'Username', 256));
    const code = requireText(params, 'ConfirmationCode', 64);
    const password = requireText(params, 'Password', 256);
    if (!user) throw poolErrors.usernameClientNotFound();
    checkPasswordPolicy(password);
    this.#pool.codes.consume(user.username, FORGOT_PASSWORD, code);
    await this.#setPassword(user, password);
    return {};
  }

  async changePassword(params) {
    const { user } = await this.#signedInUser(params);
    const previous = requireText(params, 'PreviousPassword', 256);
    const proposed = requireText(params, 'ProposedPassword', 256);
    if (!passwordMatches(this.#pool.poolName, user.username, previous, user)) throw poolErrors.incorrectCredentials();
    checkPasswordPolicy(proposed);
    await this.#setPassword(user, proposed);
    return {};
  }

  async getUser(params) {
    const { user } = await this.#signedInUser(params);
    return {
      Username: user.username,
      UserAttributes: [
        { Name: 'sub', Value: user.sub },
        { Name: 'email_verified', Value: String(user.emailVerified) },
        { Name: 'email', Value: user.email },
      ],
    };
  }

  async globalSignOut(params) {
    const { user } = await this.#signedInUser(params);
    await this.#pool.users.mutate((state) => {
      for (const session of Object.values(state.sessions)) if (session.username === user.username) session.revoked = true;
    });
    return {};
  }

  // Revoking an unknown token succeeds, so a caller learns nothing about other tokens.
  async revokeToken(params) {
    requireClient(params, this.#pool.clientId);
    const found = this.#pool.users.sessionByRefreshToken(requireText(params, 'Token', 4096));
    if (found) {
      await this.#pool.users.mutate((state) => {
        if (state.sessions[found[0]]) state.sessions[found[0]].revoked = true;
      });
    }
    return {};
  }

  async #signedInUser(params) {
    try {
      return await this.#pool.verifier.verifyAccessToken(requireText(params, 'AccessToken', 8192));
    } catch (error) {
      if (error instanceof TokenRejected) throw new CognitoError('NotAuthorizedException', error.message);
      throw error;
    }
  }

  async #setPassword(user, password) {
    const secret = createVerifier(this.#pool.poolName, user.username, password);
    await this.#pool.users.mutate((state) => {
      Object.assign(state.users[userKey(user.username)], secret, { status: 'CONFIRMED', updatedAt: new Date().toISOString() });
    });
  }
}
