import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { createRemoteJWKSet, jwtVerify, decodeJwt } from 'jose';
import { startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';

const PASSWORD = 'Secret-pass1';

describe('user pool through the real pool client', { timeout: 60_000 }, () => {
  let standIn;
  let client;
  before(async () => {
    standIn = await startTestStandIn();
    client = new PoolClient(standIn.urls);
  });
  after(() => standIn.stop());

  it('signs up, confirms with the printed code and signs in by user name and by e-mail alias', async () => {
    const signUp = await client.signUp('anna', 'Anna@Example.org', PASSWORD);
    assert.equal(signUp.userConfirmed, false);
    await assert.rejects(client.signIn('anna', PASSWORD), { name: 'UserNotConfirmedException' });
    await client.confirm('anna', await client.latestCode('anna', 'sign-up'));

    const byName = await client.signIn('anna', PASSWORD);
    const byEmail = await client.signIn('anna@example.org', PASSWORD);
    assert.equal(byEmail.user.getUsername(), 'anna');
    for (const { session } of [byName, byEmail]) {
      assert.ok(session.isValid());
      const id = session.getIdToken().payload;
      assert.equal(id['cognito:username'], 'anna');
      assert.equal(id.email, 'Anna@Example.org');
      assert.equal(id.token_use, 'id');
      assert.equal(id['cognito:groups'], undefined);
      const keys = createRemoteJWKSet(new URL(standIn.urls.jwks));
      const { payload } = await jwtVerify(session.getAccessToken().getJwtToken(), keys, { issuer: standIn.urls.issuer });
      assert.equal(payload.sub, id.sub);
      assert.equal(payload.token_use, 'access');
    }
    assert.deepEqual(await client.getAttributes(byName.user), { sub: byName.session.getIdToken().payload.sub, email_verified: 'true', email: 'Anna@Example.org' });
  });

  it('keeps only salt and verifier, never the password', async () => {
    await client.registeredUser('keeper', { password: 'Unusual-secret-77' });
    const stored = await fs.readFile(path.join(standIn.dataDir, 'user-pool.json'), 'utf8');
    assert.ok(!stored.includes('Unusual-secret-77'));
    const user = JSON.parse(stored).users.keeper;
    assert.match(user.salt, /^[0-9a-f]+$/);
    assert.match(user.verifier, /^[0-9a-f]+$/);
  });

  it('answers wrong sign-ins with the pool error names', async () => {
    await client.registeredUser('bruno');
    const cases = [
      ['bruno', 'Wrong-pass1', 'NotAuthorizedException', 'Incorrect username or password.'],
      ['nobody', PASSWORD, 'UserNotFoundException', 'User does not exist.'],
    ];
    for (const [name, password, errorName, message] of cases) {
      await assert.rejects(client.signIn(name, password), { name: errorName, message });
    }
  });

  it('refresh gives tokens with the groups of that moment', async () => {
    const { user, session } = await client.registeredUser('carla');
    assert.equal(session.getIdToken().payload['cognito:groups'], undefined);
    await client.admin('PUT', '/users/carla/groups/orvl');
    const renewed = await client.refresh(user, session.getRefreshToken().getToken());
    assert.deepEqual(renewed.getIdToken().payload['cognito:groups'], ['orvl']);
    assert.deepEqual(renewed.getAccessToken().payload['cognito:groups'], ['orvl']);
  });

  it('resets a forgotten password with the code, by name or by e-mail', async () => {
    await client.registeredUser('dora');
    await client.forgotPassword('dora@example.org');
    await assert.rejects(client.confirmPassword('dora', '000000x', 'New-secret-2'), { name: 'CodeMismatchException' });
    await client.confirmPassword('dora', await client.latestCode('dora', 'forgot-password'), 'New-secret-2');
    await assert.rejects(client.signIn('dora', PASSWORD), { name: 'NotAuthorizedException' });
    assert.ok((await client.signIn('dora', 'New-secret-2')).session.isValid());
    await assert.rejects(client.forgotPassword('nobody@example.org'), { name: 'UserNotFoundException' });
  });

  it('changes the password of a signed-in user', async () => {
    const { user } = await client.registeredUser('emil');
    await assert.rejects(client.changePassword(user, 'Wrong-pass1', 'Other-secret-3'), { name: 'NotAuthorizedException' });
    await client.changePassword(user, PASSWORD, 'Other-secret-3');
    assert.ok((await client.signIn('emil', 'Other-secret-3')).session.isValid());
  });

  it('asks a user with a temporary password for a new one', async () => {
    const created = await client.admin('POST', '/users', { username: 'fritz', email: 'fritz@example.org', temporaryPassword: 'Temp-orary1', groups: ['admin'] });
    assert.equal(created.status, 201);
    const first = await client.signIn('fritz', 'Temp-orary1');
    assert.equal(first.newPasswordRequired, true);
    const { session } = await client.completeNewPassword(first.user, 'Chosen-secret4');
    assert.deepEqual(session.getIdToken().payload['cognito:groups'], ['admin']);
    assert.equal((await client.signIn('fritz', 'Chosen-secret4')).newPasswordRequired, undefined);
  });

  it('refuses bad sign-ups and confirmations with the pool error names', async () => {
    await client.registeredUser('gina');
    const signUps = [
      ['gina', 'other@example.org', PASSWORD, 'UsernameExistsException'],
      ['hans', 'hans@example.org', 'short', 'InvalidPasswordException'],
      ['hans', 'hans@example.org', 'nouppercase1!', 'InvalidPasswordException'],
      ['hans@example.org', 'hans@example.org', PASSWORD, 'InvalidParameterException'],
      ['hans', 'not-an-email', PASSWORD, 'InvalidParameterException'],
    ];
    for (const [username, email, password, errorName] of signUps) {
      await assert.rejects(client.signUp(username, email, password), { name: errorName }, `${username} ${email} ${password}`);
    }
    await assert.rejects(client.confirm('gina', '123456'), { name: 'NotAuthorizedException', message: /Current status is CONFIRMED/ });

    await client.signUp('gina2', 'gina@example.org', PASSWORD);
    const code = await client.latestCode('gina2', 'sign-up');
    await assert.rejects(client.confirm('gina2', code, false), { name: 'AliasExistsException' });
    await client.confirm('gina2', code, true);
    assert.equal((await client.signIn('gina@example.org', PASSWORD)).user.getUsername(), 'gina2');
  });

  it('revokes tokens at global sign-out and at token revocation', async () => {
    const first = await client.registeredUser('ida');
    const second = await client.signIn('ida', PASSWORD);
    const revoke = await client.call('RevokeToken', { ClientId: standIn.urls.clientId, Token: second.session.getRefreshToken().getToken() });
    assert.equal(revoke.status, 200);
    const refreshed = await client.call('InitiateAuth', {
      ClientId: standIn.urls.clientId,
      AuthFlow: 'REFRESH_TOKEN_AUTH',
      AuthParameters: { REFRESH_TOKEN: second.session.getRefreshToken().getToken() },
    });
    assert.deepEqual(refreshed.body, { __type: 'NotAuthorizedException', message: 'Refresh Token has been revoked' });
    const stillValid = await client.call('GetUser', { AccessToken: first.accessToken });
    assert.equal(stillValid.status, 200);

    await client.globalSignOut(first.user);
    const afterSignOut = await client.call('GetUser', { AccessToken: first.accessToken });
    assert.deepEqual(afterSignOut.body, { __type: 'NotAuthorizedException', message: 'Access Token has been revoked' });
  });

  it('refuses tokens that are forged, expired or of another kind', async () => {
    const { idToken, accessToken } = await client.registeredUser('jana');
    const { SignJWT, importJWK, generateKeyPair } = await import('jose');
    const jwk = JSON.parse(await fs.readFile(path.join(standIn.dataDir, 'signing-key.json'), 'utf8'));
    const claims = decodeJwt(accessToken);
    const now = Math.floor(Date.now() / 1000);
    const expired = await new SignJWT({ ...claims, iat: now - 7200, exp: now - 3600 }).setProtectedHeader({ alg: 'RS256', kid: jwk.kid }).sign(await importJWK(jwk, 'RS256'));
    const forged = await new SignJWT(claims).setProtectedHeader({ alg: 'RS256', kid: jwk.kid }).sign((await generateKeyPair('RS256')).privateKey);
    const cases = [
      [expired, 'Access Token has expired'],
      [forged, 'Invalid Access Token'],
      [idToken, 'Invalid Access Token'],
      [`${accessToken}x`, 'Invalid Access Token'],
    ];
    for (const [token, message] of cases) {
      const reply = await client.call('GetUser', { AccessToken: token });
      assert.deepEqual([reply.status, reply.body], [400, { __type: 'NotAuthorizedException', message }]);
    }
  });

  it('answers malformed protocol requests with clear errors', async () => {
    const cases = [
      [['InitiateAuth', { ClientId: 'wrong', AuthFlow: 'USER_SRP_AUTH', AuthParameters: {} }], 'ResourceNotFoundException'],
      [['InitiateAuth', { ClientId: standIn.urls.clientId, AuthFlow: 'USER_PASSWORD_AUTH', AuthParameters: {} }], 'InvalidParameterException'],
      [['InitiateAuth', { ClientId: standIn.urls.clientId, AuthFlow: 'USER_SRP_AUTH', AuthParameters: { USERNAME: 'x', SRP_A: 'zz' } }], 'InvalidParameterException'],
      [['SignUp', { ClientId: standIn.urls.clientId }], 'InvalidParameterException'],
      [['GetUser', 'not json', 'AWSCognitoIdentityProviderService.GetUser'], 'SerializationException'],
      [['AdminDeleteUser', {}], 'UnknownOperationException'],
      [['x', {}, 'AWSCognitoIdentityProviderService.constructor'], 'UnknownOperationException'],
    ];
    for (const [args, errorName] of cases) {
      const reply = await client.call(...args);
      assert.equal(reply.status, 400);
      assert.equal(reply.body.__type, errorName, JSON.stringify(args));
      assert.equal(reply.headers.get('x-amzn-errortype'), `${errorName}:`);
    }
  });

  it('answers CORS requests of the app origins only, and keeps the administration local', async () => {
    const preflight = (origin) =>
      fetch(standIn.urls.userPool, { method: 'OPTIONS', headers: { Origin: origin, 'Access-Control-Request-Method': 'POST', 'Access-Control-Request-Headers': 'content-type,x-amz-target' } });
    const allowed = await preflight('qor://localhost');
    assert.equal(allowed.headers.get('access-control-allow-origin'), 'qor://localhost');
    assert.equal(allowed.headers.get('access-control-allow-credentials'), 'true');
    const other = await preflight('http://evil.example');
    assert.equal(other.headers.get('access-control-allow-origin'), null);
    const fromPage = await fetch(`${standIn.urls.localAdmin}/codes`, { headers: { Origin: 'qor://localhost' } });
    assert.equal(fromPage.status, 403);
  });
});
