import { BehaviorSubject, distinctUntilChanged } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import { createTabId, readOrCreateTabId } from './tab-id';
import { isTabElectionMessage, type TabElectionMessageType } from './tab-election-message';
import type { TabChannel, TabPage } from './tab-page';

export const TAB_CHANNEL_NAME = 'tab-main-channel';
export const KEEP_ALIVE_INTERVAL_MS = 1_000;
export const ELECTION_TIMEOUT_MS = 500;
export const HEARTBEAT_LOSS_MS = 2 * KEEP_ALIVE_INTERVAL_MS;

/**
 * The election of one main tab among the tabs of a browser profile: the
 * lowest tab id wins. A visible main tab sends a heartbeat every second, a
 * visible other tab a keep-alive that the main tab answers with a heartbeat;
 * a visible other tab that hears no heartbeat for 2 s starts an election.
 * A hidden tab sends nothing of its own and watches no heartbeat.
 */
export class TabElection {
  private readonly log = LoggerFactory.get('TabMasterElectionService');
  private readonly decision = new BehaviorSubject<boolean | undefined>(undefined);
  private tabId: number;
  private lowestSeen = Number.MAX_SAFE_INTEGER;
  private visible = false;
  private channel: TabChannel | undefined;
  private removeListeners: (() => void)[] = [];
  private electionTimer: ReturnType<typeof setTimeout> | undefined;
  private heartbeatLossTimer: ReturnType<typeof setTimeout> | undefined;
  private tickTimer: ReturnType<typeof setInterval> | undefined;

  /** Undefined while undecided. */
  readonly isMain$ = this.decision.pipe(distinctUntilChanged());

  constructor(private readonly page: TabPage) {
    this.tabId = readOrCreateTabId(page.sessionStorage, page.localStorage);
  }

  get id(): number {
    return this.tabId;
  }

  get isMain(): boolean | undefined {
    return this.decision.value;
  }

  get takesPart(): boolean {
    return this.channel !== undefined;
  }

  /** Joins the election; joining twice does nothing. */
  join(): void {
    if (this.channel) return;
    this.lowestSeen = this.tabId;
    this.channel = this.page.openChannel(TAB_CHANNEL_NAME);
    this.channel.onmessage = (event) => this.receive(event.data);
    this.removeListeners = [
      this.page.onPageHide(() => this.unload()),
      this.page.onVisibilityChange(() => this.applyVisibility()),
    ];
    this.startElection();
    this.applyVisibility();
  }

  leave(): void {
    if (!this.channel) return;
    this.channel.close();
    this.channel = undefined;
    clearTimeout(this.electionTimer);
    clearTimeout(this.heartbeatLossTimer);
    clearInterval(this.tickTimer);
    for (const remove of this.removeListeners) remove();
    this.removeListeners = [];
  }

  private unload(): void {
    if (this.isMain === true) this.post('main_closed');
    this.leave();
  }

  private receive(message: unknown): void {
    if (!isTabElectionMessage(message)) return;
    if (message.id === this.tabId) {
      this.meetOwnId(message.type);
      return;
    }
    switch (message.type) {
      case 'election':
        clearTimeout(this.electionTimer);
        this.lowestSeen = this.tabId;
        if (this.tabId > message.id) {
          this.decide(false);
          return;
        }
        this.decide(undefined);
        this.restartElectionTimer();
        this.post('vote');
        return;
      case 'vote':
        this.lowestSeen = Math.min(this.lowestSeen, message.id);
        return;
      case 'heartbeat':
        // A main tab with a higher id, or a second main tab: the lower id claims the role.
        if (message.id > this.tabId || this.isMain === true) this.startElection();
        else if (this.isMain === false) this.watchHeartbeat();
        return;
      case 'main_closed':
        this.startElection();
        return;
      case 'keepalive':
        if (this.isMain === true) this.post('heartbeat');
        return;
    }
  }

  /**
   * Another tab uses this tab's id: a duplicated tab copies sessionStorage,
   * and tabs opening together may read one counter. A main tab keeps its id
   * and answers with a heartbeat, so the other tab meets its id too; a tab
   * that is not main, or hears a heartbeat with its id, takes a new id and
   * starts an election.
   */
  private meetOwnId(type: TabElectionMessageType): void {
    if (this.isMain === true && type !== 'heartbeat') {
      this.post('heartbeat');
      return;
    }
    this.tabId = createTabId(this.page.sessionStorage, this.page.localStorage);
    this.startElection();
  }

  private startElection(): void {
    this.lowestSeen = this.tabId;
    this.decide(undefined);
    this.post('election');
    this.restartElectionTimer();
  }

  private restartElectionTimer(): void {
    clearTimeout(this.electionTimer);
    this.electionTimer = setTimeout(() => this.decide(this.tabId <= this.lowestSeen), ELECTION_TIMEOUT_MS);
  }

  private decide(isMain: boolean | undefined): void {
    this.decision.next(isMain);
    if (isMain === false) this.watchHeartbeat();
    else clearTimeout(this.heartbeatLossTimer);
  }

  /** While visible and not main: an election when no heartbeat comes within 2 s. */
  private watchHeartbeat(): void {
    clearTimeout(this.heartbeatLossTimer);
    if (!this.visible || !this.channel) return;
    this.heartbeatLossTimer = setTimeout(() => {
      this.log.warn('Did not receive heartbeat, starting election');
      this.startElection();
    }, HEARTBEAT_LOSS_MS);
  }

  private applyVisibility(): void {
    this.visible = this.page.isVisible();
    clearInterval(this.tickTimer);
    if (!this.visible) {
      clearTimeout(this.heartbeatLossTimer);
      return;
    }
    // The kind is chosen at each tick, so a tab that becomes main starts sending heartbeats.
    this.tickTimer = setInterval(
      () => this.post(this.isMain === true ? 'heartbeat' : 'keepalive'),
      KEEP_ALIVE_INTERVAL_MS,
    );
    if (this.isMain === false) this.watchHeartbeat();
  }

  private post(type: TabElectionMessageType): void {
    this.channel?.postMessage({ type, id: this.tabId });
  }
}
