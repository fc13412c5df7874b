// The cloud service behind its programming interface: its stores in the data folder, loaded at start, and the
// routes over them, public and local-only.
import { TournamentStore } from './sync/TournamentStore.js';
import { SyncService } from './sync/SyncService.js';
import { syncRouter } from './sync/syncRouter.js';
import { ChangelogStore } from './changelog/ChangelogStore.js';
import { changelogLocalAdminRouter, changelogRouter } from './changelog/changelogRouter.js';
import { ResultPageStore } from './resultPages/ResultPageStore.js';
import { resultPageRouter } from './resultPages/resultPageRouter.js';
import { MessageStore } from './messages/MessageStore.js';
import { messageLocalAdminRouter, messageRouter } from './messages/messageRouter.js';
import { SecretBox } from './account/SecretBox.js';
import { ApiTokenStore } from './account/ApiTokenStore.js';
import { WebhookStore } from './account/WebhookStore.js';
import { accountRouter, webhookLocalAdminRouter } from './account/accountRouter.js';
import { groupRouter } from './account/groupRouter.js';
import { BugReportStore } from './bugReports/BugReportStore.js';
import { bugReportLocalAdminRouter, bugReportRouter } from './bugReports/bugReportRouter.js';

async function loaded(store) {
  await store.load();
  return store;
}

// announce passes stored transactions to the user's sockets; baseUrl() is the interface's address once it listens.
export async function loadCloudService(config, { users, verifier, announce, baseUrl }) {
  const { dataDir, maxBodyBytes } = config;
  const sync = new SyncService(await loaded(new TournamentStore(dataDir)), announce);
  const changelog = await loaded(new ChangelogStore(dataDir));
  const pages = await loaded(new ResultPageStore(dataDir));
  const messages = await loaded(new MessageStore(dataDir));
  const secrets = new SecretBox();
  await secrets.load(dataDir);
  const tokens = await loaded(new ApiTokenStore(dataDir));
  const webhooks = await loaded(new WebhookStore(dataDir, secrets));
  const reports = await loaded(new BugReportStore(dataDir));
  return {
    sync,
    routers: [
      syncRouter({ service: sync, verifier, maxBodyBytes }),
      changelogRouter(changelog),
      resultPageRouter({ pages, verifier, maxBodyBytes, imageUrl: (id) => `${baseUrl()}/result-page-images/${id}` }),
      messageRouter({ messages, pages, verifier, maxBodyBytes }),
      accountRouter({ tokens, webhooks, verifier, maxBodyBytes }),
      groupRouter({ users, verifier, organisationGroups: config.playerDatabases.map((db) => db.group) }),
      bugReportRouter({ reports, verifier }),
    ],
    localAdminRouters: [
      changelogLocalAdminRouter(changelog, maxBodyBytes),
      messageLocalAdminRouter(messages),
      webhookLocalAdminRouter(webhooks, maxBodyBytes),
      bugReportLocalAdminRouter(reports),
    ],
  };
}
