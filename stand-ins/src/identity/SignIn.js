// Sign-in: the password-verifier exchange, the forced new password, and renewal with a refresh token.
import crypto from 'node:crypto';
import { CognitoError, poolErrors } from './CognitoError.js';
import { claimSignature, createVerifier, deriveKey, parseHexInteger, startServerExchange } from './srp.js';
import { checkPasswordPolicy } from './passwordPolicy.js';
import { hashSecret } from './UserStore.js';
import { requireClient, requireObject, requireText } from './params.js';

const CHALLENGE_MS = 3 * 60 * 1000;
const MAX_PENDING = 10_000;

// Challenges waiting for their answer, in memory only and short-lived.
class PendingChallenges {
  #entries = new Map();

  add(key, value) {
    const now = Date.now();
    for (const [k, entry] of this.#entries) if (entry.expiresAt < now) this.#entries.delete(k);
    if (this.#entries.size >= MAX_PENDING) this.#entries.delete(this.#entries.keys().next().value);
    this.#entries.set(key, { ...value, expiresAt: now + CHALLENGE_MS });
  }

  // A challenge is answered once, right or wrong.
  take(key) {
    const entry = typeof key === 'string' ? this.#entries.get(key) : undefined;
    if (!entry) return null;
    this.#entries.delete(key);
    return entry;
  }
}

export class SignIn {
  #pool;
  #exchanges = new PendingChallenges();
  #newPasswordSessions = new PendingChallenges();

  constructor(pool) {
    this.#pool = pool;
  }

  async initiateAuth(params) {
    requireClient(params, this.#pool.clientId);
    const flow = requireText(params, 'AuthFlow', 64);
    const parameters = requireObject(params, 'AuthParameters');
    if (flow === 'USER_SRP_AUTH') return this.#startPasswordVerifier(parameters);
    if (flow === 'REFRESH_TOKEN_AUTH' || flow === 'REFRESH_TOKEN') return this.#refresh(parameters);
    throw poolErrors.invalidParameter(`${flow} flow not enabled for this client`);
  }

  async respondToAuthChallenge(params) {
    requireClient(params, this.#pool.clientId);
    const challenge = requireText(params, 'ChallengeName', 64);
    const responses = requireObject(params, 'ChallengeResponses');
    if (challenge === 'PASSWORD_VERIFIER') return this.#verifyPassword(responses);
    if (challenge === 'NEW_PASSWORD_REQUIRED') return this.#completeNewPassword(responses, params.Session);
    throw poolErrors.invalidParameter(`Challenge ${challenge} is not supported`);
  }

  #startPasswordVerifier(parameters) {
    const user = this.#pool.users.bySignInName(requireText(parameters, 'USERNAME', 256));
    const A = parseHexInteger(requireText(parameters, 'SRP_A'));
    if (A === null) throw poolErrors.invalidParameter('SRP_A is not a hexadecimal number');
    if (!user) throw poolErrors.userNotFound();
    const exchange = startServerExchange(user);
    const secretBlock = crypto.randomBytes(64).toString('base64');
    this.#exchanges.add(secretBlock, { username: user.username, exchange, A });
    return {
      ChallengeName: 'PASSWORD_VERIFIER',
      ChallengeParameters: {
        SALT: user.salt,
        SECRET_BLOCK: secretBlock,
        SRP_B: exchange.B.toString(16),
        USERNAME: user.username,
        USER_ID_FOR_SRP: user.username,
      },
    };
  }

  async #verifyPassword(responses) {
    const secretBlock = requireText(responses, 'PASSWORD_CLAIM_SECRET_BLOCK', 4096);
    const claimed = requireText(responses, 'USERNAME', 128);
    const timestamp = requireText(responses, 'TIMESTAMP', 64);
    const signature = Buffer.from(requireText(responses, 'PASSWORD_CLAIM_SIGNATURE', 256), 'base64');
    const pending = this.#exchanges.take(secretBlock);
    if (!pending) throw poolErrors.incorrectCredentials();
    if (pending.expiresAt < Date.now()) throw poolErrors.sessionExpired();
    const user = this.#pool.users.byUsername(pending.username);
    if (!user || claimed !== user.username) throw poolErrors.incorrectCredentials();
    const key = deriveKey(pending.exchange, user, pending.A);
    if (!key) throw poolErrors.incorrectCredentials();
    const expected = claimSignature(key, this.#pool.poolName, user.username, Buffer.from(secretBlock, 'base64'), timestamp);
    if (signature.length !== expected.length || !crypto.timingSafeEqual(signature, expected)) throw poolErrors.incorrectCredentials();
    if (user.status === 'UNCONFIRMED') throw poolErrors.notConfirmed();
    if (user.status === 'RESET_REQUIRED') throw new CognitoError('PasswordResetRequiredException', 'Password reset required for the user');
    if (user.status === 'FORCE_CHANGE_PASSWORD') {
      const session = crypto.randomBytes(48).toString('base64url');
      this.#newPasswordSessions.add(session, { username: user.username });
      return {
        ChallengeName: 'NEW_PASSWORD_REQUIRED',
        Session: session,
        ChallengeParameters: {
          USER_ID_FOR_SRP: user.username,
          requiredAttributes: '[]',
          userAttributes: JSON.stringify({ email_verified: String(user.emailVerified), email: user.email }),
        },
      };
    }
    return this.#signedIn(user);
  }

  async #completeNewPassword(responses, session) {
    const password = requireText(responses, 'NEW_PASSWORD', 256);
    const claimed = requireText(responses, 'USERNAME', 128);
    const pending = this.#newPasswordSessions.take(session);
    if (!pending || pending.expiresAt < Date.now()) throw poolErrors.sessionExpired();
    const user = this.#pool.users.byUsername(pending.username);
    if (!user || user.username !== claimed || user.status !== 'FORCE_CHANGE_PASSWORD') throw poolErrors.sessionExpired();
    checkPasswordPolicy(password);
    const secret = createVerifier(this.#pool.poolName, user.username, password);
    const updated = await this.#pool.users.mutate((state) => {
      const target = state.users[user.username.toLowerCase()];
      Object.assign(target, secret, { status: 'CONFIRMED', updatedAt: new Date().toISOString() });
      return target;
    });
    return this.#signedIn(updated);
  }

  async #signedIn(user) {
    const originJti = crypto.randomUUID();
    const refreshToken = crypto.randomBytes(96).toString('base64url');
    const authTime = Math.floor(Date.now() / 1000);
    await this.#pool.users.mutate((state) => {
      state.sessions[originJti] = {
        username: user.username,
        refreshHash: hashSecret(refreshToken),
        authTime,
        expiresAt: Date.now() + this.#pool.refreshTokenSeconds * 1000,
        revoked: false,
      };
    });
    const { idToken, accessToken } = await this.#pool.tokens.issue(user, { originJti, authTime });
    return {
      AuthenticationResult: {
        AccessToken: accessToken,
        ExpiresIn: this.#pool.tokens.lifetimeSeconds,
        IdToken: idToken,
        RefreshToken: refreshToken,
        TokenType: 'Bearer',
      },
      ChallengeParameters: {},
    };
  }

  async #refresh(parameters) {
    const found = this.#pool.users.sessionByRefreshToken(requireText(parameters, 'REFRESH_TOKEN', 4096));
    if (!found) throw new CognitoError('NotAuthorizedException', 'Invalid Refresh Token');
    const [originJti, session] = found;
    if (session.revoked) throw new CognitoError('NotAuthorizedException', 'Refresh Token has been revoked');
    if (session.expiresAt < Date.now()) throw new CognitoError('NotAuthorizedException', 'Refresh Token has expired');
    const user = this.#pool.users.byUsername(session.username);
    if (!user) throw new CognitoError('NotAuthorizedException', 'Invalid Refresh Token');
    const { idToken, accessToken } = await this.#pool.tokens.issue(user, { originJti, authTime: session.authTime });
    return {
      AuthenticationResult: { AccessToken: accessToken, ExpiresIn: this.#pool.tokens.lifetimeSeconds, IdToken: idToken, TokenType: 'Bearer' },
      ChallengeParameters: {},
    };
  }
}
